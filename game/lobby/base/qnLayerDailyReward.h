#pragma once

#include "game/data/upgrade/qnUpgradePartsData.h"
#include "game/ui/windows/qnModalLayer.h"

#include <optional>

class qnSprite;

/// The board of 28 daily rewards. Today's is given and saved as the board opens, so that nothing which happens during
/// the pop-in can lose it, and is shown once the board stands.
class qnLayerDailyReward : public qnModalLayer {
public:
    /// Unlike a window, it takes the back key only after its pop-in.
    bool init() override { return true; }

    /// @param connectDay From 1; after the last day the board starts over.
    void initDailyReward(int connectDay);
    void endPopupScaleAction() override;
    void clickBackbutton() override { removeFromParent(); }

private:
    void initBoard(rt::Vec2 centre);
    void giveReward();
    void showReward();
    void menuCallback(int id);

    rt::Ref<qnSprite> m_board;
    int m_day = -1; ///< On the board, from 1.
    std::optional<qnUpgradePartsData> m_givenPart;
};
