#pragma once

#include "game/ui/windows/qnLayerTalkWindow.h"
#include "runtime/scene/Node.h"

#include <optional>

class qnGameUi;

/// The tutorials that the HUD leads through: what follows each message, the hand that shows how to aim, and the mark
/// on the magic button.
class qnBattleLessons {
public:
    explicit qnBattleLessons(qnGameUi& hud) : m_hud(hud) {}

    /// Begins the lesson of the battle's region, if it has one that the player has not seen.
    void start();
    void endTalk(int tutorial);
    void update(float dt);

    /// While the mark is up, the lesson waits for a touch.
    bool isWaitingForTouch() const { return m_mark != nullptr; }
    /// Goes on from the mark. False within a moment of the start of the demonstration of aiming.
    bool acceptTouch();

private:
    /// Points are on the map.
    struct AimDemonstration {
        rt::Vec2 point;
        rt::Vec2 goal;
        float waitTime = 0; ///< Seconds at the goal.
    };

    void showNext(int tutorial);
    void addHandArrow(rt::Vec2 position);
    void removeHandArrow();
    void endAimDemonstration();
    void moveTutorialTarget(float dt);

    qnGameUi& m_hud;
    std::optional<AimDemonstration> m_aim;
    rt::Ref<rt::Node> m_handArrow;
    rt::Ref<rt::Node> m_mark;
    float m_lessonTime = 0; ///< Seconds of the demonstration of aiming and of the mark, together.
};
