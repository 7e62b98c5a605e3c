/*
 * Draws the castle's panel: a bar and a fraction each for health and energy, and a bar alone for
 * the warp. initTowerInfo builds the parts, and update refills them each frame from the castle,
 * the save and the stage's progress. The panel holds the castle weakly and does not keep it alive.
 */
#include "game/scenes/hud/gauges/qnLayerTowerInfo.h"

#include "game/battle/stage/qnBattle.h"
#include "game/battle/stage/qnStageProgress.h"
#include "game/battle/unit/qnDefaultObject.h"
#include "game/data/ids/LessonSights.h"
#include "game/data/save/qnSave.h"
#include "game/ui/Digits.h"

namespace {

// In the frame.
constexpr Placement WARP_BAR{.at = {159, 27}, .z = 1};
constexpr Placement HEALTH_BAR{.at = {139, 92}, .z = 1};
constexpr Placement HEALTH_LABEL{.at = {264, 112}, .z = 2};
constexpr Placement ENERGY_BAR{.at = {139, 48}, .z = 1};
constexpr Placement ENERGY_LABEL{.at = {253, 68}, .z = 2};
constexpr int LABEL_WIDTH = 114;

} // namespace

void qnLayerTowerInfo::initTowerInfo(qnDefaultObject* tower)
{
    m_tower = tower;
    setAnchorPoint(rt::ANCHOR_BOTTOM_LEFT);
    qnSprite* frame = addSprite(*this, "uigame/uigame_0", {.anchor = rt::ANCHOR_BOTTOM_LEFT});
    markSight(frame, Sight::CastlePanel);
    m_warpBar = addBar(*frame, "uigame/uigame_3", WARP_BAR);
    m_healthBar = addBar(*frame, "uigame/uigame_1", HEALTH_BAR);
    m_healthLabel = addDigits(*frame, Digits::FRACTION, "", HEALTH_LABEL);
    m_energyBar = addBar(*frame, "uigame/uigame_2", ENERGY_BAR);
    m_energyLabel = addDigits(*frame, Digits::FRACTION, "0/1", ENERGY_LABEL);
    // Fills the panel at once, so that the empty health label is not left until the first
    // scheduled frame.
    update(0);
    scheduleUpdate();
}

void qnLayerTowerInfo::update(float)
{
    const qnGameProgressData& progress = qnSave::getInstance()->getGameProgressData();
    const qnUpgradePartsStat& maxima = qnSave::getInstance()->getCurrentMaxTowerStat();
    // Without a castle the saved health is shown. The energy label keeps its initial 0/1 and the
    // warp bar is left as it was built.
    if (!m_tower) {
        showFraction(*m_healthLabel, *m_healthBar, progress.castleHealth, maxima[Stat::Health], LABEL_WIDTH);
        return;
    }
    // Health below zero is shown as 0.
    showFraction(*m_healthLabel, *m_healthBar, std::max(0.0f, m_tower->getHealth()), m_tower->getMaxHealth(),
                 LABEL_WIDTH);
    showFraction(*m_energyLabel, *m_energyBar, progress.castleMana, maxima[Stat::Mana], LABEL_WIDTH);
    setShare(*m_warpBar, qnBattle::getCurrentStageProgress()->getWarpRatio());
}
