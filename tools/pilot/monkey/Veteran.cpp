/*
 * Builds a save for a given number of cleared regions and writes it to storage. It starts from
 * fresh save data, marks the progress, then derives weapon, skill and magic levels and parts from
 * the same number. Stats are updated once the arms and parts are in place, and the castle's health
 * is taken from them last.
 */
#include "tools/pilot/monkey/Veteran.h"

#include "game/data/save/ProgressQueries.h"
#include "game/data/save/qnSave.h"
#include "game/data/upgrade/qnUpgradePartsManager.h"
#include "tools/pilot/Pilot.h"

#include <algorithm>

namespace pilot {
namespace {

constexpr int GOLD = 50'000'000;
constexpr int OTHER_RESOURCES = 20'000;
constexpr int BATTLE_ITEMS = 50;
constexpr int SPARE_PARTS = 30;
constexpr int INVENTORY_CAPACITY = 55;
// Regions cleared for each level.
constexpr int WEAPON_PACE = 2;
constexpr int SKILL_PACE = 12;
constexpr int MAGIC_PACE = 20;

// Integer division sets the levels: 24 cleared regions give weapon level 12, skill level 2 and
// equipped magic 1, so magics 0 and 1 are learnt.
void learnArms(qnGameProgressData& progress, int cleared)
{
    progress.mainWeaponLevel.fill(std::max(1, cleared / WEAPON_PACE));
    progress.mainWeaponSkillLevel.fill(std::max(1, cleared / SKILL_PACE));
    progress.equippedMagic = cleared / MAGIC_PACE;
    for (int magic = 0; magic <= progress.equippedMagic; ++magic)
        progress.setMagicLevel(magic, 1);
    for (int item = 0; item < BattleItem::Count; ++item)
        progress.addItem(item, BATTLE_ITEMS);
}

/// Its unique index. The level is the share of the highest that the cleared regions are of all.
int addPart(qnGameProgressData& progress, int type, int grade, int cleared)
{
    const qnUpgradePartsManager& parts = *qnUpgradePartsManager::getInstance();
    const int index = parts.getRandomParts(PartsCategory::OneType, type, grade, grade);
    qnUpgradePartsData part = parts.makeUpgradePartsDataAppliedRandom(index, true, grade);
    // Multiplying before dividing keeps the fraction: a highest level of 30 with a quarter of the
    // regions cleared gives 7. The floor of 1 covers shares that round down to 0.
    part.level = std::max(1, parts.getMaxUpgradePartsLevel(type, grade) * cleared / EPISODE_2_LAST_REGION);
    return progress.addToInventory(part, true);
}

void collectParts(qnGameProgressData& progress, int cleared)
{
    const int bestGrade = getMaxPartsGradeByCurrentEpisode();
    progress.inventoryCapacity = INVENTORY_CAPACITY;
    for (int slot = 0; slot < CastleSlot::Count; ++slot)
        progress.castlePartsSlot[slot] = addPart(progress, getUpgradePartsTypeByCastleParts(slot), bestGrade, cleared);
    for (int slot = 0; slot < HeroSlot::Count; ++slot)
        progress.heroPartsSlot[slot] = addPart(progress, getUpgradePartsTypeByHeroParts(slot), bestGrade, cleared);
    // Types and grades both cycle, the grades downwards: a best grade of 4 gives 4, 3, 2, 1, 4 and
    // so on. The best grade must be at least 1, as it is the divisor.
    for (int spare = 0; spare < SPARE_PARTS; ++spare)
        addPart(progress, spare % PartsType::Count, bestGrade - spare % bestGrade, cleared);
}

} // namespace

void makeVeteranSave(int clearedRegions)
{
    // Checked before the save is reset, so a bad number leaves it untouched.
    if (clearedRegions < 1 || clearedRegions > EPISODE_2_LAST_REGION)
        throw Failure("there are not so many regions");
    qnSave& save = *qnSave::getInstance();
    save.initSaveData();
    qnGameProgressData& progress = save.getGameProgressDataRef();
    for (int region = 1; region <= clearedRegions; ++region)
        progress.setClearRegion(region);
    // With all regions cleared there is no next one, so progress stays at the last.
    progress.progressRegion = std::min(clearedRegions + 1, EPISODE_2_LAST_REGION);
    // The + 1 includes FirstResult itself.
    std::fill_n(progress.tutorialDone.begin(), Tutorial::FirstResult + 1, 1);
    progress.playerAsset = qnGameResourceData(GOLD, OTHER_RESOURCES, OTHER_RESOURCES, OTHER_RESOURCES);

    learnArms(progress, clearedRegions);
    collectParts(progress, clearedRegions);
    save.updateTowerStat();
    save.updateHeroStat();
    progress.castleHealth = save.getCurrentMaxTowerStat()[Stat::Health];
    if (!save.saveGame())
        throw Failure("cannot write the save");
}

} // namespace pilot
