/*
 * Builds the castle's health bar and its digits, and reads both health and maximum from the save
 * at each update, so that damage, repair and a raised maximum show without a call from outside.
 */
#include "game/lobby/hud/qnLayerTowerInfoMini.h"

#include "game/data/save/qnSave.h"
#include "game/ui/Digits.h"

namespace {

constexpr rt::Vec2 BAR_POS{62, 8};
constexpr rt::Vec2 LABEL_POS{144, 27};
constexpr int LABEL_WIDTH = 160;

} // namespace

void qnLayerTowerInfoMini::initTowerInfo()
{
    qnSprite* frame = addSprite(*this, "uiworld/wuihp_0", {.scale = uiScale()});
    m_healthBar = addBar(*frame, "uiworld/wuihp_1", {.at = BAR_POS, .z = 1});
    m_healthLabel = addDigits(*frame, Digits::FRACTION, "0", {.at = LABEL_POS, .z = 2});
    // Replaces the "0" at once, before the first update comes.
    updateTowerInfo();
    scheduleUpdate();
}

void qnLayerTowerInfoMini::updateTowerInfo()
{
    const qnSave& save = *qnSave::getInstance();
    showFraction(*m_healthLabel, *m_healthBar, save.getGameProgressData().castleHealth,
                 save.getCurrentMaxTowerStat()[Stat::Health], LABEL_WIDTH);
}
