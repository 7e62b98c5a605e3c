#include "game/data/save/SavePlausibility.h"

#include "game/data/ids/Stages.h"
#include "game/data/tables/battle/qnWeaponManager.h"
#include "game/data/upgrade/qnUpgrade.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

using Progress = qnGameProgressData;

constexpr int UNBOUNDED = std::numeric_limits<int>::max();
/// Of a boss invasion that is armed, or answered; a pending one is minus its stage.
constexpr int HIGHEST_INVASION_STATE = 1;
constexpr int HIGHEST_UNIQUE_INDEX = Progress::LAST_UNIQUE_INDEX + 1;

/// What play can give one element of a field, both ends included.
struct Bounds {
    int least;
    int most;
};

/// A field of the record, as ints, and the bounds of each of its elements by its place in the field.
struct FieldRule {
    const char* name;
    std::vector<int> (*values)(const Progress&);
    Bounds (*bounds)(std::size_t element);
};

template <auto Field>
std::vector<int> valuesOf(const Progress& progress)
{
    const auto& field = progress.*Field;
    if constexpr (std::is_arithmetic_v<std::remove_cvref_t<decltype(field)>>)
        return {field};
    else
        return {std::begin(field), std::end(field)};
}

template <auto Record>
std::vector<int> amountsOf(const Progress& progress)
{
    std::vector<int> amounts;
    for (int slot = 0; slot < qnGameResourceData::SLOT_COUNT; ++slot)
        amounts.push_back((progress.*Record).getValue(slot));
    return amounts;
}

std::vector<int> itemCounts(const Progress& progress)
{
    std::vector<int> counts;
    for (const qnBattleItemData& item : progress.battleItems)
        counts.push_back(item.count);
    return counts;
}

template <int Least, int Most>
Bounds within(std::size_t)
{
    return {Least, Most};
}

Bounds flag(std::size_t element)
{
    return within<0, 1>(element);
}

Bounds count(std::size_t element)
{
    return within<0, UNBOUNDED>(element);
}

/// A level counts from 1 to the highest of its line, where the tables give one. A highest level below 1 is that of a
/// row cut short, which tells nothing of the levels that the player reached while the row was whole.
Bounds levels(std::optional<int> highest)
{
    return {1, highest && *highest >= 1 ? *highest : UNBOUNDED};
}

Bounds mainWeaponLevel(std::size_t type)
{
    return levels(qnUpgrade::getInstance()->getMaxMainWeaponLevel(static_cast<int>(type)));
}

Bounds multishotLevel(std::size_t)
{
    return mainWeaponLevel(MainWeaponType::Multishot);
}

Bounds weaponSkillLevel(std::size_t skill)
{
    return levels(qnUpgrade::getInstance()->getMaxMainWeaponSkillLevel(static_cast<int>(skill)));
}

Bounds flameLevel(std::size_t)
{
    return weaponSkillLevel(WeaponSkill::Flame);
}

/// Below 1 while the magic is not learnt.
Bounds magicLevel(std::size_t magic)
{
    return {-1, levels(qnUpgrade::getInstance()->getMaxMagicLevel(static_cast<int>(magic))).most};
}

Bounds troopLevel(std::size_t troop)
{
    const qnWeaponManager* weapons = qnWeaponManager::getInstance();
    const qnWeaponData& row = weapons->getTroopWeaponData(static_cast<int>(troop));
    return levels(row.id.empty() || !weapons->isWhole() ? std::nullopt : std::optional(row.price.max_upgrade_level));
}

/// A slot holds the unique index of a part, or none.
Bounds equipped(std::size_t element)
{
    return within<NO_PART, HIGHEST_UNIQUE_INDEX>(element);
}

// Dates and reserved bytes have no rule: the game tolerates any value in them.
const FieldRule FIELD_RULES[] = {
    {"buildingKind", valuesOf<&Progress::buildingKind>, within<BuildingKind::None, BuildingKind::Count - 1>},
    {"buildingConstructed", valuesOf<&Progress::buildingConstructed>, flag},
    {"buildingProduced", valuesOf<&Progress::buildingProduced>, flag},
    {"mainWeaponLevel", valuesOf<&Progress::mainWeaponLevel>, mainWeaponLevel},
    {"multishotLevel", valuesOf<&Progress::multishotLevel>, multishotLevel},
    {"mainWeaponSkillLevel", valuesOf<&Progress::mainWeaponSkillLevel>, weaponSkillLevel},
    {"flameLevel", valuesOf<&Progress::flameLevel>, flameLevel},
    // Flame is fired at once, and leaves the arrows plain.
    {"selectedArrowType", valuesOf<&Progress::selectedArrowType>, within<WeaponSkill::None, WeaponSkill::Flame - 1>},
    {"magicLevel", valuesOf<&Progress::magicLevel>, magicLevel},
    // The battle stands an empty magic or troop slot.
    {"equippedMagic", valuesOf<&Progress::equippedMagic>, within<Magic::None, Magic::Count - 1>},
    {"troopLevel", valuesOf<&Progress::troopLevel>, troopLevel},
    {"troopOpened", valuesOf<&Progress::troopOpened>, flag},
    {"equippedTroop", valuesOf<&Progress::equippedTroop>, within<-1, Progress::TROOP_SLOTS - 1>},
    // One below a new player's is only a full inventory.
    {"inventoryCapacity", valuesOf<&Progress::inventoryCapacity>, within<0, Progress::MAX_INVENTORY_SIZE>},
    {"castlePartsSlot", valuesOf<&Progress::castlePartsSlot>, equipped},
    {"heroPartsSlot", valuesOf<&Progress::heroPartsSlot>, equipped},
    {"battleItems", itemCounts, within<0, Progress::MAX_ITEM_COUNT>},
    {"playerAsset", amountsOf<&Progress::playerAsset>, count},
    {"earnedTotal", amountsOf<&Progress::earnedTotal>, count},
    {"spentTotal", amountsOf<&Progress::spentTotal>, count},
    {"boughtTotal", amountsOf<&Progress::boughtTotal>, count},
    {"autoAttack", valuesOf<&Progress::autoAttack>, flag},
    {"clearedRegion", valuesOf<&Progress::clearedRegion>, flag},
    {"progressRegion", valuesOf<&Progress::progressRegion>, within<1, EPISODE_2_LAST_REGION>},
    {"tutorialDone", valuesOf<&Progress::tutorialDone>, flag},
    {"cinemaSeen", valuesOf<&Progress::cinemaSeen>, flag},
    {"connectDay", valuesOf<&Progress::connectDay>, count},
    {"playSeconds", valuesOf<&Progress::playSeconds>, count},
    {"clearCount", valuesOf<&Progress::clearCount>, count},
    {"failCount", valuesOf<&Progress::failCount>, count},
    {"killCount", valuesOf<&Progress::killCount>, count},
    {"prisonerPickCount", valuesOf<&Progress::prisonerPickCount>, count},
    {"itemPickCount", valuesOf<&Progress::itemPickCount>, count},
    {"fishingCount", valuesOf<&Progress::fishingCount>, count},
    {"racingCount", valuesOf<&Progress::racingCount>, count},
    {"buildingRemoveCount", valuesOf<&Progress::buildingRemoveCount>, count},
    {"miniRegionReady", valuesOf<&Progress::miniRegionReady>, flag},
    {"bossInvadeState", valuesOf<&Progress::bossInvadeState>, within<-EPISODE_2_LAST_REGION, HIGHEST_INVASION_STATE>},
    {"deepDungeonClearCount", valuesOf<&Progress::deepDungeonClearCount>, count},
    {"inventoryUniqueIndex", valuesOf<&Progress::inventoryUniqueIndex>, within<0, HIGHEST_UNIQUE_INDEX>},
};

bool isWithin(int value, Bounds bounds)
{
    return value >= bounds.least && value <= bounds.most;
}

bool areFinite(const qnUpgradePartsStat& stats)
{
    return std::ranges::all_of(stats, [](float stat) { return std::isfinite(stat); });
}

/// A free entry keeps the part that it last held, or none. Without the parts table, parts are made of no template and
/// of no grade.
bool isPlausibleEntry(const qnInventoryData& entry)
{
    if (!isWithin(entry.isNew, {0, 1}) || !areFinite(entry.part.rolledStats) || !areFinite(entry.part.addedStats))
        return false;
    if (entry.state == qnInventoryData::FREE)
        return entry.uniqueIndex == NO_PART;
    return entry.state == qnInventoryData::IN_USE && isWithin(entry.uniqueIndex, {1, HIGHEST_UNIQUE_INDEX}) &&
           isWithin(entry.part.level, {1, MAX_PARTS_LEVEL});
}

std::string nameOf(const char* field, std::size_t element)
{
    return std::string(field) + "[" + std::to_string(element) + "]";
}

} // namespace

std::optional<std::string> findImplausibleField(const qnGameProgressData& progress)
{
    for (const FieldRule& rule : FIELD_RULES) {
        const std::vector<int> values = rule.values(progress);
        for (std::size_t element = 0; element < values.size(); ++element) {
            if (!isWithin(values[element], rule.bounds(element)))
                return nameOf(rule.name, element);
        }
    }
    // Health may be left below nothing by the blow that felled the castle; mana is spent only where there is enough.
    if (!std::isfinite(progress.castleHealth))
        return "castleHealth";
    if (!(progress.castleMana >= 0) || !std::isfinite(progress.castleMana))
        return "castleMana";
    for (std::size_t place = 0; place < progress.partsInventory.size(); ++place) {
        if (!isPlausibleEntry(progress.partsInventory[place]))
            return nameOf("partsInventory", place);
    }
    return std::nullopt;
}

bool isPlausibleProgress(const qnGameProgressData& progress)
{
    return !findImplausibleField(progress).has_value();
}
