// The save files are these records byte for byte. A build that would read an old save differently fails here.

#include "game/data/save/qnSave.h"

#include <bit>
#include <cstddef>

// Ints and floats go to the file as they lie in memory; a big-endian build would take their bytes
// in reverse.
static_assert(std::endian::native == std::endian::little);

static_assert(sizeof(qnConfigData) == 20);
// The size alone would not notice two fields of equal size that trade places, so offsets are
// checked as well.
static_assert(offsetof(qnConfigData, language) == 4);
static_assert(offsetof(qnConfigData, hideBloodEffect) == 8);
static_assert(offsetof(qnConfigData, enableIdleTimer) == 12);

// Nine times the 28 bytes of a date: two ad dates, six reserved ones and a reserved block as large
// as one more.
static_assert(sizeof(qnGameProgressDataEx) == 252);

static_assert(sizeof(qnUpgradePartsSaveData) == 88);
static_assert(offsetof(qnUpgradePartsSaveData, rolledStats) == 12);
// Three ints and 32 bytes of rolled stats come before: 12 + 32 = 44.
static_assert(offsetof(qnUpgradePartsSaveData, addedStats) == 44);

static_assert(sizeof(qnInventoryData) == 112);
static_assert(offsetof(qnInventoryData, part) == 8);
// State and unique index take 8 bytes and the part 88, which makes 96; the flag and 15 reserved
// bytes complete the 112.
static_assert(offsetof(qnInventoryData, isNew) == 96);

using Progress = qnGameProgressData;
// This also breaks when a constant that sizes an array changes, such as Magic::Count. A new field
// has to take its bytes from a reserved array, and will find that array's default in old saves.
static_assert(sizeof(Progress) == 64580);
static_assert(offsetof(Progress, buildingKind) == 0);
static_assert(offsetof(Progress, buildingConstructed) == 32);
static_assert(offsetof(Progress, buildingProduced) == 64);
static_assert(offsetof(Progress, constructStartDate) == 96);
// 32 dates of 28 bytes lie between: 96 + 896 = 992.
static_assert(offsetof(Progress, produceStartDate) == 992);
static_assert(offsetof(Progress, mainWeaponLevel) == 1888);
// Multishot follows the five other weapon levels directly: 1888 + 20 = 1908.
static_assert(offsetof(Progress, multishotLevel) == 1908);
static_assert(offsetof(Progress, mainWeaponSkillLevel) == 1952);
static_assert(offsetof(Progress, flameLevel) == 1972);
static_assert(offsetof(Progress, selectedArrowType) == 1984);
// The arrow type is a single byte, and three reserved ones bring the next int back to a multiple
// of 4.
static_assert(offsetof(Progress, magicLevel) == 1988);
static_assert(offsetof(Progress, equippedMagic) == 2028);
static_assert(offsetof(Progress, troopLevel) == 2068);
static_assert(offsetof(Progress, troopOpened) == 2324);
static_assert(offsetof(Progress, equippedTroop) == 2388);
static_assert(offsetof(Progress, inventoryCapacity) == 2420);
static_assert(offsetof(Progress, castlePartsSlot) == 2424);
static_assert(offsetof(Progress, heroPartsSlot) == 2456);
static_assert(offsetof(Progress, battleItems) == 2488);
static_assert(offsetof(Progress, castleHealth) == 2616);
static_assert(offsetof(Progress, castleMana) == 2620);
static_assert(offsetof(Progress, playerAsset) == 2648);
static_assert(offsetof(Progress, earnedTotal) == 2680);
static_assert(offsetof(Progress, spentTotal) == 2712);
static_assert(offsetof(Progress, boughtTotal) == 2744);
static_assert(offsetof(Progress, autoAttack) == 2776);
static_assert(offsetof(Progress, clearedRegion) == 2780);
// 512 regions of 4 bytes: 2780 + 2048 = 4828.
static_assert(offsetof(Progress, progressRegion) == 4828);
static_assert(offsetof(Progress, progressEventBits) == 4960);
static_assert(offsetof(Progress, tutorialDone) == 5220);
static_assert(offsetof(Progress, cinemaSeen) == 5284);
static_assert(offsetof(Progress, lastConnectDate) == 5412);
static_assert(offsetof(Progress, connectDay) == 5440);
static_assert(offsetof(Progress, playSeconds) == 5448);
static_assert(offsetof(Progress, clearCount) == 5452);
static_assert(offsetof(Progress, failCount) == 5456);
static_assert(offsetof(Progress, killCount) == 5460);
static_assert(offsetof(Progress, prisonerPickCount) == 5464);
static_assert(offsetof(Progress, itemPickCount) == 5468);
static_assert(offsetof(Progress, fishingCount) == 5472);
static_assert(offsetof(Progress, racingCount) == 5476);
static_assert(offsetof(Progress, buildingRemoveCount) == 5480);
// Nine counters from 5448 end at 5484, and four reserved ints lead to 5500.
static_assert(offsetof(Progress, lastSaveDate) == 5500);
static_assert(offsetof(Progress, miniRegionDate) == 5528);
static_assert(offsetof(Progress, miniRegionReady) == 6424);
static_assert(offsetof(Progress, racingDate) == 6456);
// The racing date ends at 6484; 512 reserved bytes, four ints and 32 flags follow, which gives
// 7044.
static_assert(offsetof(Progress, stageEndDate) == 7044);
static_assert(offsetof(Progress, bossInvadeState) == 7072);
static_assert(offsetof(Progress, bossInvadeDate) == 7076);
static_assert(offsetof(Progress, deepDungeonClearCount) == 7104);
static_assert(offsetof(Progress, partsInventory) == 7232);
// 512 entries of 112 bytes: 7232 + 57344 = 64576. This last int completes the 64580.
static_assert(offsetof(Progress, inventoryUniqueIndex) == 64576);
