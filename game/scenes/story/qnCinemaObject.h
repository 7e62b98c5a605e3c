#pragma once

#include "engine/sprite/qnSprite.h"

#include <map>
#include <string>
#include <vector>

class TiXmlElement;

/// A figure of a cut-scene, as one scene leaves it for the next.
struct qnCinemaActor {
    rt::WeakRef<qnSprite> sprite;
    rt::Vec2 offset{}; ///< From the castle, in map units.
    float alpha = 1;
};

/// The actors of the file that is playing, by sprite id.
using qnCinemaActors = std::map<std::string, qnCinemaActor>;

/// One thing that an actor does.
struct qnCinemaAction {
    enum class Kind { Action, Move, Fade, Delay };
    enum class Facing { Keep, Left, Right };

    Kind kind = Kind::Action;
    std::string state;
    Facing facing = Facing::Keep;
    float time = 0; ///< Seconds.
    float alpha = 0;
    rt::Vec2 from{};
    rt::Vec2 to{};
};

/// The step of a cut-scene that takes one actor through its actions. With no battle map, or with an id that makes no
/// sprite, the actions run their time unseen.
class qnCinemaObject {
public:
    explicit qnCinemaObject(qnCinemaActors& actors) : m_actors(actors) {}

    void parseData(const TiXmlElement& element);
    void startScene();
    void update(float dt);
    bool isEnd() const { return m_index >= m_actions.size(); }

private:
    /// Makes the current action ready, and passes over moves and fades that take no time.
    void prepareAction();
    /// True when the action is over.
    bool runAction(const qnCinemaAction& action, float dt);
    void showActor() const;

    qnCinemaActors& m_actors;
    std::string m_spriteId;
    qnCinemaActor m_actor;
    std::vector<qnCinemaAction> m_actions;
    std::size_t m_index = 0;
    float m_fadeDelta = 0;
    float m_timeLeft = 0; ///< Of the current action, in seconds.
};
