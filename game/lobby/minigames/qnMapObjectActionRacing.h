#pragma once

#include "engine/core/qnTypes.h"
#include "game/lobby/minigames/RaceOdds.h"
#include "game/lobby/minigames/qnMapObjectAction.h"

#include <vector>

class qnLayerTimeGuage;

/// The horse race: every RACING_SECONDS the player may back one of five horses for nothing, and gets its prize if it
/// wins. In between, the horses pace the track.
class qnMapObjectActionRacing : public qnMapObjectAction {
public:
    using qnMapObjectAction::qnMapObjectAction;

    void initMapObject() override;
    void update(float dt) override;
    bool isClickMapObject(rt::Vec2 position) const override;
    void actionClickMapObject() override;

protected:
    void onTouchBegan(const rt::Touch& touch) override;

private:
    void setRacingState(RacingState state);
    void updateRacingEnableTime();
    bool isAnyHorseMoving() const;

    void showBoards();
    void startRacing(std::size_t horse);
    void updateRace();
    void showResult();
    void payPrize(const RacePrize& prize);
    void toast(const std::string& textId, const qnColorF& color = COLOR_WHITE) const;

    RacingState m_state = RacingState::Pacing;
    float m_stateTime = 0; ///< Seconds.
    RaceOdds m_odds;
    std::vector<qnHorseData> m_horses;
    PerHorse<RacePrize> m_prizes; ///< As the boards showed them.
    std::size_t m_chosenHorse = 0;
    std::vector<std::size_t> m_finishOrder;

    rt::Ref<qnSprite> m_starter;
    rt::Ref<qnSprite> m_readyMarker;
    rt::Ref<qnLayerTimeGuage> m_gauge;
    rt::Ref<rt::Node> m_boards;
    rt::WeakRef<qnSprite> m_chosenMark;
    qnRect<float> m_starterArea;
};
