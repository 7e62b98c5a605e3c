/*
 * Decides what the bot should do next in the upgrade windows. Each list function adds the errands
 * that the present progress allows: upgrades, purchases, equipping and selling. Those short of
 * anything but gold are dropped, and the one with the least gold per keenness wins. It returns one
 * errand at a time and changes nothing itself, so it must be asked again once the errand is done.
 */
#include "tools/pilot/campaign/Errands.h"

#include "game/data/tables/battle/qnWeaponManager.h"
#include "game/data/upgrade/qnUpgrade.h"
#include "game/data/upgrade/qnUpgradePartsManager.h"
#include "tools/pilot/Buttons.h"
#include "tools/pilot/campaign/Progress.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace pilot {
namespace {

using Errands = std::vector<Errand>;

// An icon to press and how much its upgrade is wanted. Keenness divides the gold price: at
// keenness 3 an upgrade for 900 gold ranks like one for 300 at keenness 1. It must be above 0.
struct Line {
    const char* icon;
    float keenness;
};

/// By MainWeaponType.
constexpr Line WEAPON_LINES[] = {{"ui/wbutton_3", 1}, {"ui/wbutton_0", 3}, {"ui/wbutton_4", 1},
                                 {"ui/wbutton_2", 1}, {"ui/wbutton_1", 1}, {"ui/wbutton_5", 8}};
constexpr float SKILL_KEENNESS = 3;
constexpr float MAGIC_KEENNESS = 2;
// A new troop for 5000 gold scores 500 and so goes before a troop upgrade for 600, which has
// keenness 1.
constexpr float NEW_TROOP_KEENNESS = 10;
/// By Magic.
constexpr int MAGIC_PICTURES[] = {0, 1, 2, 5, 7, 3, 6, 8, 4, 9};
/// The troops that charge; each is stronger than the one before.
constexpr int RAIDERS = 6;

// What the bot does with the parts of one type: where to press, how keenly to upgrade, and what
// makes one part stronger than another.
struct Slot {
    Line line;
    int stat; ///< By which its parts are compared.
};

/// By PartsType.
constexpr Slot SLOTS[] = {{{"ui/cbutton_2", 0.6f}, Stat::Health}, {{"ui/cbutton_0", 1.5f}, Stat::Damage},
                          {{"ui/cbutton_1", 0.8f}, Stat::Damage}, {{"ui/cbutton_4", 0.7f}, Stat::Health},
                          {{"ui/cbutton_3", 1}, Stat::Health},    {{"ui/hbutton_0", 0.3f}, Stat::Mana},
                          {{"ui/hbutton_1", 0.6f}, Stat::Damage}, {{"ui/hbutton_3", 0.4f}, Stat::Damage},
                          {{"ui/hbutton_2", 0.4f}, Stat::Damage}};

Errand upgrade(const char* tab, const std::string& icon, const qnGameResourceData& price, float keenness)
{
    return {.tab = tab, .icon = icon, .button = Button::UPGRADE, .price = price, .keenness = keenness};
}

void listWeaponLines(Errands& errands)
{
    for (int type = 0; type < MainWeaponType::Count; ++type) {
        const int level = progress().getMainWeaponLevel(type);
        const qnUpgradeData& next = qnUpgrade::getInstance()->getMainWeaponData(type, level + 1);
        // Multishot has a condition of its own in the save, besides the highest level that the
        // other weapon lines have.
        if (level < next.max_upgrade_level && (type != MainWeaponType::Multishot || save().isCanUpgradeMultishot()))
            errands.push_back(
                upgrade(Button::WEAPON_TAB, WEAPON_LINES[type].icon, next.upgradePrice, WEAPON_LINES[type].keenness));
    }
}

void listSkills(Errands& errands)
{
    for (int skill = 0; skill < WeaponSkill::Count; ++skill) {
        const int level = progress().getWeaponSkillLevel(skill);
        const qnUpgradeData& next = qnUpgrade::getInstance()->getMainWeaponSkillData(skill, level + 1);
        // Flame, like Multishot among the weapons, waits until the save allows it.
        if (level < next.max_upgrade_level && (skill != WeaponSkill::Flame || save().isCanUpgradeFlame()))
            errands.push_back(
                upgrade(Button::SKILL_TAB, "ui/abutton_" + std::to_string(skill), next.upgradePrice, SKILL_KEENNESS));
    }
}

/// It raises the magic that hits hardest, and the others only until they open those after them.
void listMagics(Errands& errands)
{
    const qnUpgrade& tables = *qnUpgrade::getInstance();
    // Pictures are numbered otherwise than magics: magic 3 has the icon ui/sbutton_5.
    const auto iconOf = [](int magic) { return "ui/sbutton_" + std::to_string(MAGIC_PICTURES[magic]); };
    std::array<int, +Magic::Count> magics;
    std::iota(magics.begin(), magics.end(), 0);
    // Magics not yet learned count as 0, whatever their table says. Of equals the first is taken.
    const int best = std::ranges::max(magics, {}, [&](int magic) {
        return progress().getMagicLevel(magic) > 0 ? tables.getCurrentMagicSkillData(magic).value : 0;
    });
    if (!progress().isEquippedMagic(best))
        errands.push_back({Button::MAGIC_TAB, iconOf(best), Button::EQUIP});

    for (int magic = 0; magic < Magic::Count; ++magic) {
        // A level below 0 is taken as 0, so that the next one looked up is level 1.
        const int level = std::max(progress().getMagicLevel(magic), 0);
        const qnUpgradeData& next = tables.getMagicSkillData(magic, level + 1);
        // The best magic and the ultimate one may rise to their highest level. The others stop at
        // the minimum from the tables, so that no more gold than needed goes into them.
        const bool wanted = magic == best || magic == Magic::Ultimate;
        if (progress().isMagicOpened(magic) &&
            level < (wanted ? next.max_upgrade_level : tables.getMinUpgradeLevelForMagic(magic)))
            errands.push_back(upgrade(Button::MAGIC_TAB, iconOf(magic), next.upgradePrice, MAGIC_KEENNESS));
    }
}

void listTroops(Errands& errands)
{
    const auto rowOf = [](int troop) -> auto&
    {
        return qnWeaponManager::getInstance()->getTroopWeaponData(troop);
    };
    // Counts up to the last troop of the unbroken run of opened ones: with 1 and 2 opened but not
    // 3, the best is 2. Troop 0 is taken without a test.
    int best = 0;
    while (best + 1 < RAIDERS && progress().isTroopOpened(best + 1))
        ++best;

    const qnWeaponData& row = rowOf(best);
    if (!progress().isEquippedAssaultTroops(best))
        errands.push_back({Button::TROOP_TAB, row.upgrade_icon_id, Button::EQUIP});
    if (const int level = progress().getTroopLevel(best); level < row.price.max_upgrade_level)
        errands.push_back(upgrade(Button::TROOP_TAB, row.upgrade_icon_id, row.price.getUpgradeAsset(level + 1), 1));
    // Only the next raider is offered, and only once progress has unlocked it. After the last
    // raider there is nothing left to buy here.
    if (const qnWeaponData& next = rowOf(best + 1); best + 1 < RAIDERS && !next.isLockedCurrentProgress())
        errands.push_back(
            {Button::TROOP_TAB, next.upgrade_icon_id, Button::BUY, NO_PART, next.price.buyPrice, NEW_TROOP_KEENNESS});
}

/// It wears the strongest part and raises the one of the highest grade, which will overtake it.
void listParts(Errands& errands, int type)
{
    // These are places in the inventory, not kinds of parts. An empty list must end here, for the
    // maximum of an empty range is undefined.
    const std::vector<int> owned = progress().getInventoryUniqueIndexHasParts(type);
    if (owned.empty())
        return;
    const Slot& slot = SLOTS[type];
    const auto partOf = [](int index) { return progress().getUpgradePartsDataInInventory(index); };
    // The slot's stat at the part's present level, so a part gains strength as it is upgraded.
    const auto strength = [&](int index) { return partOf(index).getStat(partOf(index).level)[slot.stat]; };
    // With a part of grade 2 and strength 50 and another of grade 3 and strength 30, the bot wears
    // the first and upgrades the second. Once the second passes 50 it is both the strongest and
    // the most promising, and the first is sold after the swap. Among parts of one grade the
    // stronger is the promising one.
    const int strongest = std::ranges::max(owned, {}, strength);
    const int promising =
        std::ranges::max(owned, {}, [&](int index) { return std::pair(partOf(index).grade, strength(index)); });

    const char* tab = isUpgradePartsTypeHero(type) ? Button::HERO_TAB : Button::CASTLE_TAB;
    if (!progress().isEquippedInventory(strongest))
        errands.push_back({tab, slot.line.icon, Button::EQUIP, strongest});
    for (const int index : owned) {
        // The part being worn is kept even when it is neither of the two, until the stronger one
        // has taken its place.
        if (index != strongest && index != promising && !progress().isEquippedInventory(index))
            errands.push_back({tab, slot.line.icon, Button::SELL, index});
    }
    const qnUpgradePartsData part = partOf(promising);
    // The highest level depends on the grade as well as on the type.
    if (part.level < qnUpgradePartsManager::getInstance()->getMaxUpgradePartsLevel(type, part.grade))
        errands.push_back({tab, slot.line.icon, Button::UPGRADE, promising, part.getUpgradeAsset(part.level + 1),
                           slot.line.keenness});
}

// Tests the price with its gold taken out. An errand for 500 gold and 20 stones stays in the list
// with 20 stones and 100 gold at hand, but not with 10 stones, however much gold there is.
bool lacksMoreThanGold(const Errand& errand)
{
    qnGameResourceData rest = errand.price;
    rest.setValue(Resource::Gold, 0);
    return !save().isCanUseAsset(rest);
}

} // namespace

std::optional<Errand> chooseErrand()
{
    Errands errands;
    listWeaponLines(errands);
    listSkills(errands);
    listMagics(errands);
    listTroops(errands);
    for (int type = 0; type < PartsType::Count; ++type)
        listParts(errands, type);

    std::erase_if(errands, lacksMoreThanGold);
    // An errand that costs no gold scores 0 and so goes before any that does. Of equals the first
    // listed wins, so a part is put on before spare ones are sold if neither has a price.
    const auto best = std::ranges::min_element(errands, {}, [](const Errand& errand) {
        return static_cast<float>(errand.price.getValue(Resource::Gold)) / errand.keenness;
    });
    // When the best errand is still too dear, the answer is none rather than the next best, so the
    // bot saves its gold for it. Only gold can be lacking here, for the other resources were
    // tested above.
    if (best == errands.end() || !save().isCanUseAsset(best->price))
        return std::nullopt;
    return *best;
}

} // namespace pilot
