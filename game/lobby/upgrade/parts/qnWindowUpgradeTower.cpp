/*
 * Shows the castle's stats and sells repairs of its health for gold, one step at a time.
 * offerRepair derives the price and the permission from the health that is missing,
 * updateRepairButton shows both, and clickRepair makes the offer again before taking it. The
 * refresh that follows renews the stats and the button. The Upgrade button is left to the base
 * class, which opens the parts window.
 */
#include "game/lobby/upgrade/parts/qnWindowUpgradeTower.h"

#include "engine/util/qnNumbers.h"
#include "game/data/hub/qnGame.h"
#include "game/data/parts/qnPartsSprites.h"
#include "game/data/save/qnSave.h"
#include "game/data/tables/AppConst.h"
#include "game/lobby/upgrade/parts/qnWindowUpgradeTowerParts.h"
#include "game/scenes/tutorial/qnTutorial.h"
#include "game/ui/Texts.h"
#include "game/ui/parts/PartsTexts.h"

#include <algorithm>

namespace {

constexpr std::array<const char*, CastleSlot::Count> SLOT_BUTTONS{"ui/cbutton_2", "ui/cbutton_0", "ui/cbutton_1",
                                                                  "ui/cbutton_4", "ui/cbutton_3"};
constexpr Placement CASTLE{.at = {279, 158}, .scale = 0.8f, .z = 100};

float maxHealth()
{
    return qnSave::getInstance()->getCurrentMaxTowerStat()[Stat::Health];
}

/// Of the next repair. One that has less than a full step to mend costs its share.
int repairGold(int missingHealth)
{
    if (missingHealth < 1)
        return 0;
    if (missingHealth >= tower_repair_health)
        return tower_repair_gold;
    // Say a step mends 100 health for 50 gold: 30 missing cost 50 * 30 / 100 = 15, and 1 missing
    // would round down to 0 but is raised to 1. The product is taken in 64 bits so that it cannot
    // overflow an int.
    return std::max(static_cast<int>(std::int64_t{tower_repair_gold} * missingHealth / tower_repair_health), 1);
}

} // namespace

qnWindowUpgradeTower::qnWindowUpgradeTower()
    : qnWindowUpgradeSlots(
          {.background = "ui/back_4", .slotButtons = SLOT_BUTTONS, .firstPartsType = PartsType::Top, .figure = CASTLE})
{}

void qnWindowUpgradeTower::initUpgradeWindows()
{
    qnWindowUpgradeSlots::initUpgradeWindows();
    qnTutorial::getInstance()->showTutorial(getParent(), Tutorial::CastleWindow);
}

qnSprite* qnWindowUpgradeTower::makeFigure() const
{
    return makeTowerSpriteByParts(qnSave::getInstance()->getGameProgressData().castlePartsSlot, FieldType::Land).sprite;
}

qnWindowUpgradeParts* qnWindowUpgradeTower::makePartsWindow() const
{
    return rt::make<qnWindowUpgradeTowerParts>();
}

void qnWindowUpgradeTower::updateUpgradeInfo()
{
    showStats();
    removeButtons();
    setDetailExplanation(getText("tower_info_detail"));
    // Starts out enabled, because updateRepairButton only ever replaces it with a disabled one.
    addButton(ButtonKind::Repair, getButtonPos(0, 2), true);
    updateRepairButton();
    addButton(ButtonKind::Upgrade, getButtonPos(1, 2), true);
}

void qnWindowUpgradeTower::showStats()
{
    const qnSave& save = *qnSave::getInstance();
    const qnUpgradePartsStat& stats = save.getCurrentMaxTowerStat();
    setExplanationWindow(getText("tower_info_desc", truncateToInt(save.getGameProgressData().castleHealth),
                                 truncateToInt(stats[Stat::Health]), truncateToInt(stats[Stat::Mana]),
                                 formatStat(Stat::Damage, stats[Stat::Damage], false),
                                 formatStat(Stat::Critical, stats[Stat::Critical], false),
                                 formatStat(Stat::Piercing, stats[Stat::Piercing], false)));
}

void qnWindowUpgradeTower::offerRepair()
{
    // The fraction is cut off, so a gap of 0.6 counts as nothing missing and offers no repair.
    const int missing = truncateToInt(maxHealth() - qnSave::getInstance()->getGameProgressData().castleHealth);
    offerPrice(qnGameResourceData(repairGold(missing)));
    // Being able to pay is not enough: at full health the price is 0, and this test keeps the
    // repair from being offered.
    m_canUpgrade = m_canUpgrade && missing >= 1;
}

void qnWindowUpgradeTower::updateRepairButton()
{
    offerRepair();
    updateUpgradeAsset();
    if (!m_canUpgrade)
        addButton(ButtonKind::Repair, getButtonPos(0, 2), false);
}

void qnWindowUpgradeTower::clickButton(int kind)
{
    qnWindowUpgradeSlots::clickButton(kind);
    if (kind == ButtonKind::Repair)
        clickRepair();
}

void qnWindowUpgradeTower::clickRepair()
{
    // Health or gold may have changed since the button was drawn, so the offer is worked out
    // again.
    offerRepair();
    takeOffer(ButtonKind::Repair, [] {
        float& health = qnSave::getInstance()->getGameProgressDataRef().castleHealth;
        health += static_cast<float>(tower_repair_health);
        // With a maximum of 500 and a step of 100, 450 becomes 550 and is cut to 500. Equality
        // counts as well, so landing exactly on the maximum also cancels the push.
        if (health >= maxHealth()) {
            health = maxHealth();
            qnGame::getInstance()->cancelRestoreHealthPush();
        }
    });
}

void qnWindowUpgradeTower::doRequireUpdateUpgradeWindow(int kind)
{
    qnWindowUpgradeSlots::doRequireUpdateUpgradeWindow(kind);
    // The base class ignores this kind, so the parts of the page that a repair changes are renewed
    // here.
    if (kind == ButtonKind::Repair) {
        showStats();
        updateRepairButton();
    }
}
