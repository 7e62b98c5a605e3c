#pragma once

#include "game/scenes/story/qnCinemaObject.h"
#include "game/scenes/story/qnCinemaSteps.h"

#include <deque>

/// Steps that run at the same time. It is over when the last of them is.
class qnCinemaScene {
public:
    void parseData(const TiXmlElement& element, rt::Node& parent, qnCinemaActors& actors);
    void startScene();
    void update(float dt);
    bool isEnd() const { return m_ended; }

private:
    void forEachStep(const auto& visit);

    // A deque never moves a step, which a talk window may be listening through.
    std::deque<qnCinemaObject> m_objects;
    std::deque<qnCinemaTalk> m_talks;
    std::deque<qnCinemaEvent> m_events;
    std::deque<qnCinemaMoveMap> m_moveMaps;
    bool m_ended = false;
};

/// Reads a cut-scene file and plays its scenes in turn. docs/story.md describes the format.
class qnCinemaSceneManager {
public:
    /// @param parent Takes the talk windows.
    explicit qnCinemaSceneManager(rt::Node& parent) : m_parent(parent) {}

    /// A file that cannot be read has no scenes, and so is over at once.
    void initScene(const std::string& file);
    void startScene();
    void update(float dt);
    bool isEnd() const { return m_index >= m_scenes.size(); }
    /// Takes the actors off the field.
    void endCinema();

private:
    rt::Node& m_parent;
    qnCinemaActors m_objectSpriteMap;
    std::deque<qnCinemaScene> m_scenes;
    std::size_t m_index = 0;
};
