#pragma once

#include "engine/core/qnTypes.h"
#include "game/lobby/minigames/qnMapObjectAction.h"
#include "game/ui/windows/qnLayerTalkWindowListener.h"

/// The fishing game: a tap on the fisher casts, and a touch anywhere just as the float dips lands a prize.
class qnMapObjectActionFishing : public qnMapObjectAction, public qnLayerTalkWindowListener {
public:
    using qnMapObjectAction::qnMapObjectAction;

    void initMapObject() override;
    void update(float dt) override;
    bool isClickMapObject(rt::Vec2 position) const override;
    void actionClickMapObject() override;
    void cancalPopupState() override;
    void endTalk(int step) override;

protected:
    void onTouchBegan(const rt::Touch& touch) override;

private:
    enum class State { Idle, Casting, Waiting, Biting, Caught, Missed };

    void startFishingAnimation();
    void dropFloat();
    void removeFloat();
    void showMiss();
    void showResult();
    void payCatch();

    State m_state = State::Idle;
    float m_waitTime = 0; ///< Seconds until the bite.
    rt::Ref<qnSprite> m_fisher;
    rt::Ref<qnSprite> m_float;
    rt::Ref<qnSprite> m_marker;
    qnRect<float> m_fisherArea;
};
