/*
 * Keeps the player's upgrade parts in reusable entries and answers questions about them. Adding
 * takes the first entry that is not in use and hands back a unique index, by which lookup,
 * deletion and the equipment slots name the part from then on. An entry stores only what differs
 * from part to part; its type and other properties come from qnUpgradePartsManager whenever they
 * are asked for. Lookups that find nothing return a stand-by entry instead of failing, so callers
 * check its state.
 */
#include "game/data/save/qnGameProgressData.h"
#include "game/data/upgrade/qnUpgradePartsManager.h"

#include <algorithm>

namespace {

struct ExtensionPrice {
    int upToCapacity;
    int lifestones;
};

// The first row that covers the capacity wins, so the rows must stay in ascending order. A
// capacity of 50 costs 2, 51 costs 3, and 201 runs past the table to HIGHEST_EXTENSION_PRICE.
constexpr ExtensionPrice EXTENSION_PRICES[] = {{30, 1}, {50, 2}, {100, 3}, {200, 5}};
constexpr int HIGHEST_EXTENSION_PRICE = 10;

int typeOf(const qnInventoryData& entry)
{
    return qnUpgradePartsManager::getInstance()->getUpgradePartsData(entry.part.index).parts_type;
}

// A template, so that const and mutable callers share one search and get a pointer of matching
// constness. A negative index gives null even if an entry holds that number.
template <class Inventory>
auto* findEntry(Inventory& inventory, int uniqueIndex)
{
    const auto found = std::ranges::find(inventory, uniqueIndex, &qnInventoryData::uniqueIndex);
    return uniqueIndex >= 0 && found != inventory.end() ? &*found : nullptr;
}

bool hasNewPart(const qnGameProgressData& progress, int firstType, int lastType)
{
    return std::ranges::any_of(progress.partsInventory, [&](const qnInventoryData& entry) {
        // The state comes first because deletion leaves isNew set in a freed entry. Both ends of
        // the type range count.
        return entry.isInUse() && entry.isNew && typeOf(entry) >= firstType && typeOf(entry) <= lastType;
    });
}

} // namespace

int qnGameProgressData::getBuyInventoryLifestone() const
{
    for (const ExtensionPrice& price : EXTENSION_PRICES) {
        if (inventoryCapacity <= price.upToCapacity)
            return price.lifestones;
    }
    return HIGHEST_EXTENSION_PRICE;
}

int qnGameProgressData::getInventorySize() const
{
    return static_cast<int>(std::ranges::count_if(partsInventory, &qnInventoryData::isInUse));
}

bool qnGameProgressData::isInventoryFull() const
{
    return getInventorySize() >= std::min(inventoryCapacity, MAX_INVENTORY_SIZE);
}

int qnGameProgressData::addToInventory(const qnUpgradePartsSaveData& part, bool isNew)
{
    if (isInventoryFull())
        return NO_PART;
    // A counter that is negative or past the last index starts over, and the next part gets 1.
    // Negative numbers must not be handed out, as findEntry refuses them.
    if (inventoryUniqueIndex < 0 || inventoryUniqueIndex > LAST_UNIQUE_INDEX)
        inventoryUniqueIndex = 0;

    // Dereferenced without a check for the end: the full test above has already shown that fewer
    // than MAX_INVENTORY_SIZE entries are in use.
    qnInventoryData& entry = *std::ranges::find_if_not(partsInventory, &qnInventoryData::isInUse);
    entry.state = qnInventoryData::IN_USE;
    entry.uniqueIndex = ++inventoryUniqueIndex;
    entry.part = part;
    entry.isNew = isNew;
    return entry.uniqueIndex;
}

int qnGameProgressData::addToInventory(const qnUpgradePartsData& part, bool isNew)
{
    return addToInventory(qnUpgradePartsSaveData{part.index, part.grade, part.level, part.stats}, isNew);
}

bool qnGameProgressData::deleteInventoryData(int uniqueIndex)
{
    qnInventoryData* entry = findEntry(partsInventory, uniqueIndex);
    if (!entry)
        return false;
    // The equipment slots are not touched. One that still names this index finds no part
    // afterwards, so the caller clears it and updates the sums.
    entry->state = qnInventoryData::FREE;
    entry->uniqueIndex = NO_PART;
    return true;
}

const qnInventoryData& qnGameProgressData::getInventoryDataByUniqueIndex(int uniqueIndex) const
{
    static constexpr qnInventoryData FREE_ENTRY;
    const qnInventoryData* entry = findEntry(partsInventory, uniqueIndex);
    return entry ? *entry : FREE_ENTRY;
}

qnInventoryData& qnGameProgressData::getInventoryDataByUniqueIndex(int uniqueIndex)
{
    if (qnInventoryData* entry = findEntry(partsInventory, uniqueIndex))
        return *entry;
    static qnInventoryData scratch;
    // Reset on every miss, so that what one caller wrote to a missing entry does not show up in
    // the next.
    scratch = {};
    return scratch;
}

qnUpgradePartsData qnGameProgressData::getUpgradePartsDataInInventory(int uniqueIndex) const
{
    const qnInventoryData& entry = getInventoryDataByUniqueIndex(uniqueIndex);
    if (entry.state != qnInventoryData::IN_USE)
        return {};
    qnUpgradePartsData part = qnUpgradePartsManager::getInstance()->getUpgradePartsData(entry.part.index);
    part.grade = entry.part.grade;
    part.level = entry.part.level;
    // Replaces the template's stats rather than adding to them.
    part.stats = addStats(entry.part.rolledStats, entry.part.addedStats);
    return part;
}

std::vector<int> qnGameProgressData::getInventoryUniqueIndexHasParts(int partsType) const
{
    std::vector<int> uniqueIndexes;
    for (const qnInventoryData& entry : partsInventory) {
        if (entry.isInUse() && (partsType == PartsType::Any || typeOf(entry) == partsType))
            uniqueIndexes.push_back(entry.uniqueIndex);
    }
    return uniqueIndexes;
}

bool qnGameProgressData::isExistNewPartsInInventory(int partsType) const
{
    return hasNewPart(*this, partsType, partsType);
}

bool qnGameProgressData::isExistNewCastlePartsInInventory() const
{
    return hasNewPart(*this, PartsType::Top, PartsType::Middle);
}

bool qnGameProgressData::isExistNewHeroPartsInInventory() const
{
    return hasNewPart(*this, PartsType::Head, PartsType::Body);
}

bool qnGameProgressData::isEquippedInventory(int uniqueIndex) const
{
    // Compares numbers only; whether the inventory still holds the part is not looked at.
    return std::ranges::count(castlePartsSlot, uniqueIndex) > 0 || std::ranges::count(heroPartsSlot, uniqueIndex) > 0;
}
