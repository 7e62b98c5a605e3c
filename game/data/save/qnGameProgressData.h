#pragma once

#include "engine/util/qnDateData.h"
#include "game/data/ids/Buildings.h"
#include "game/data/ids/PartsTypes.h"
#include "game/data/ids/UpgradeTypes.h"
#include "game/data/save/qnGameResourceData.h"

#include <vector>

struct qnUpgradePartsData;

/// A part as the save holds it.
struct qnUpgradePartsSaveData {
    int index = NO_PART; ///< Of the template.
    int grade = -1;
    int level = -1;
    qnUpgradePartsStat rolledStats{};
    qnUpgradePartsStat addedStats{};
    std::array<std::uint8_t, 12> reserved{};
};

/// One place of the parts inventory.
struct qnInventoryData {
    static constexpr int FREE = -1;
    static constexpr int IN_USE = 0;

    int state = FREE;
    int uniqueIndex = NO_PART;
    qnUpgradePartsSaveData part;
    std::uint8_t isNew = 0; ///< 1 until the player has looked at the part.
    std::array<std::uint8_t, 15> reserved{};

    bool isInUse() const { return state >= IN_USE; }
};

struct qnBattleItemData {
    int id = 0;
    int count = 0;
    std::array<int, 2> reserved{};
};

template <class T, std::size_t Size>
constexpr std::array<T, Size> filledArray(const T& value)
{
    std::array<T, Size> array{};
    array.fill(value);
    return array;
}

/// The player's whole progress. Its bytes are the save file, so no field may move or change its size, and flags are
/// bytes rather than bools. The defaults are a new player's, before qnSave::initSaveData adds parts and dates.
/// A damaged file may put any value anywhere: index the arrays through the methods, which check.
struct qnGameProgressData {
    static constexpr std::size_t TIMER_SLOTS = 32;
    static constexpr std::size_t TROOP_SLOTS = 64;
    static constexpr std::size_t EQUIP_SLOTS = 8;
    static constexpr int MAX_INVENTORY_SIZE = 512;
    static constexpr int MAX_ITEM_COUNT = 9999;
    static constexpr int FIRST_INVENTORY_CAPACITY = 25;
    /// Past this the unique indexes start again, well before an int would overflow.
    static constexpr int LAST_UNIQUE_INDEX = 2147483645;

    template <std::size_t Size>
    using Bytes = std::array<std::uint8_t, Size>;
    template <std::size_t Size>
    using Ints = std::array<int, Size>;
    using Dates = std::array<qnDateData, TIMER_SLOTS>;

    std::array<std::int8_t, TIMER_SLOTS> buildingKind = filledArray<std::int8_t, TIMER_SLOTS>(BuildingKind::None);
    Bytes<TIMER_SLOTS> buildingConstructed{};
    Bytes<TIMER_SLOTS> buildingProduced{};
    Dates constructStartDate{};
    Dates produceStartDate{};

    Ints<MainWeaponType::Multishot> mainWeaponLevel{1, 1, 1, 1, 1};
    int multishotLevel = 1;
    Ints<10> reservedMainWeapon = filledArray<int, 10>(1);
    Ints<WeaponSkill::Flame> mainWeaponSkillLevel{1, 1, 1, 1, 1};
    int flameLevel = 1;
    Ints<2> reservedWeaponSkill{1, 1};
    std::int8_t selectedArrowType = 0;
    Bytes<3> reservedArrow{};

    Ints<Magic::Count> magicLevel{1, -1, -1, -1, -1, -1, -1, -1, -1, -1}; ///< Above 0 once learnt.
    int equippedMagic = Magic::Default;
    Ints<9> reservedMagic = filledArray<int, 9>(-1);

    Ints<TROOP_SLOTS> troopLevel = filledArray<int, TROOP_SLOTS>(1); ///< By the weapon_index of the troop's row.
    Bytes<TROOP_SLOTS> troopOpened{1};
    int equippedTroop = 0;
    Ints<7> reservedTroop = filledArray<int, 7>(-1);

    int inventoryCapacity = FIRST_INVENTORY_CAPACITY;
    Ints<EQUIP_SLOTS> castlePartsSlot = filledArray<int, EQUIP_SLOTS>(NO_PART); ///< Unique indexes, by CastleSlot.
    Ints<EQUIP_SLOTS> heroPartsSlot = filledArray<int, EQUIP_SLOTS>(NO_PART);   ///< Unique indexes, by HeroSlot.
    std::array<qnBattleItemData, 8> battleItems{
        {{BattleItem::Heal, 1}, {BattleItem::Power, 1}, {BattleItem::Cooltime, 1}}};

    float castleHealth = 0;
    float castleMana = 0;
    std::array<float, 6> reservedCastle{};

    qnGameResourceData playerAsset;
    qnGameResourceData earnedTotal;
    qnGameResourceData spentTotal;
    qnGameResourceData boughtTotal;

    std::uint8_t autoAttack = 0;
    Bytes<3> reservedAutoAttack{};

    Ints<512> clearedRegion{}; ///< Region 1 comes first.
    int progressRegion = 1;    ///< The highest region reached.
    Ints<32> reservedRegion{};
    int progressEventBits = 0;
    Bytes<256> reservedEvents{};
    Bytes<64> tutorialDone{};
    Bytes<128> cinemaSeen{};

    qnDateData lastConnectDate;
    int connectDay = 0;
    int reservedConnect = 0;

    int playSeconds = 0;
    int clearCount = 0;
    int failCount = 0;
    int killCount = 0;
    int prisonerPickCount = 0;
    int itemPickCount = 0;
    int fishingCount = 0;
    int racingCount = 0;
    int buildingRemoveCount = 0;
    Ints<4> reservedCounters{};

    qnDateData lastSaveDate;
    Dates miniRegionDate{}; ///< The start of the waiting time, by MiniRegion.
    Bytes<TIMER_SLOTS> miniRegionReady{};
    qnDateData racingDate;
    Bytes<512> reservedRacing{};
    Ints<4> reservedIndexes{-1, -1, -1, -1};
    Bytes<32> reservedFlags = filledArray<std::uint8_t, 32>(1);
    qnDateData stageEndDate;
    int bossInvadeState = 0; ///< Negative while an invasion is pending: minus the number of its stage.
    qnDateData bossInvadeDate;
    int deepDungeonClearCount = 0;
    Ints<31> reservedDungeon{};

    std::array<qnInventoryData, MAX_INVENTORY_SIZE> partsInventory{};
    int inventoryUniqueIndex = 0; ///< The last one given out.

    bool isClearedRegion(int region) const;
    void setClearRegion(int region);
    bool isPrgressEvent(int mask) const { return (progressEventBits & mask) != 0; }
    void setProgressEvent(int mask) { progressEventBits |= mask; }

    /// By MainWeaponType, multishot included.
    int getMainWeaponLevel(int type) const;
    void setMainWeaponLevel(int type, int level);
    /// By WeaponSkill, flame included.
    int getWeaponSkillLevel(int skill) const;
    void setWeaponSkillLevel(int skill, int level);

    int getMagicLevel(int magic) const;
    void setMagicLevel(int magic, int level);
    bool isEquippedMagic(int magic) const { return magic == equippedMagic; }
    /// True when the magic is learnt or may be learnt.
    bool isMagicOpened(int magic) const;

    int getTroopLevel(int troop) const;
    void setTroopLevel(int troop, int level);
    bool isTroopOpened(int troop) const;
    /// Opens a troop at level 1.
    void openTroop(int troop);
    bool isEquippedAssaultTroops(int troop) const { return troop == equippedTroop; }

    int getItemCount(int battleItem) const;
    /// The count may be negative. False for an item that does not exist.
    bool addItem(int battleItem, int count);

    /// The price of the next extension of the inventory.
    int getBuyInventoryLifestone() const;
    int getInventorySize() const;
    bool isInventoryFull() const;
    /// The unique index of the stored part, or NO_PART when there is no room.
    int addToInventory(const qnUpgradePartsSaveData& part, bool isNew);
    int addToInventory(const qnUpgradePartsData& part, bool isNew);
    bool deleteInventoryData(int uniqueIndex);
    /// A free entry when none has that unique index; what is written to it is lost.
    const qnInventoryData& getInventoryDataByUniqueIndex(int uniqueIndex) const;
    qnInventoryData& getInventoryDataByUniqueIndex(int uniqueIndex);
    /// The whole part of an entry; its index is NO_PART when there is none.
    qnUpgradePartsData getUpgradePartsDataInInventory(int uniqueIndex) const;
    /// The unique indexes of the parts of a type (or PartsType::Any), in inventory order.
    std::vector<int> getInventoryUniqueIndexHasParts(int partsType) const;
    bool isExistNewPartsInInventory(int partsType) const;
    bool isExistNewCastlePartsInInventory() const;
    bool isExistNewHeroPartsInInventory() const;
    bool isEquippedInventory(int uniqueIndex) const;

    // The conversions of qnGameResourceData, on all four resource records.
    void toValueForSave();
    void toValueAfterLoad();
};

/// The dates of the shop's ad offers, which have a file of their own.
struct qnGameProgressDataEx {
    qnDateData freeDrawAdDate;  ///< The last ad watched for a parts draw.
    qnDateData dailyItemAdDate; ///< The last ad watched for the item of the day.
    std::array<qnDateData, 6> reservedDates{};
    std::array<std::uint8_t, sizeof(qnDateData)> reserved{};
};
