/*
 * Fits the general parts window to the hero. The constructor passes places, pictures and a pointer
 * to the member of the save that holds the hero's slots; the overrides add the figure, the detail
 * text, a line for the kind and a skill icon. A negative hero_skill means that the part has no
 * skill, and the overrides test for that before they call skillId.
 */
#include "game/lobby/upgrade/parts/qnWindowUpgradeHeroParts.h"

#include "game/data/parts/qnPartsSprites.h"
#include "game/data/tables/battle/qnWeaponManager.h"
#include "game/data/upgrade/qnUpgradePartsData.h"
#include "game/lobby/upgrade/common/UpgradeTexts.h"
#include "game/ui/Texts.h"

namespace {

// Goes by slot, not in rising order: slot 2 has picture 18 and slot 3 has 16.
constexpr std::array<int, HeroSlot::Count> TAB_PICTURES{12, 14, 18, 16};
// Stands clear of the panel's longest stat line, the power of a five-star weapon near its last level, and of the
// detail button.
constexpr Placement PREVIEW{.at = {302, 184}, .scale = 1.0f};
constexpr Placement SKILL_ICON{.at = {250, 220}};

// The result is both an id for qnWeaponManager and the tail of text ids: skill 3 gives
// hero_skill_3, and from it title_hero_skill_3 and desc_hero_skill_3.
std::string skillId(const qnUpgradePartsData& part)
{
    return "hero_skill_" + std::to_string(part.hero_skill);
}

const char* elementTextId(const qnUpgradePartsData& weapon)
{
    // param1 is read as a weapon id, so the caller must check the part's type first, as
    // getKindLine does.
    switch (qnWeaponManager::getInstance()->getWeaponData(weapon.param1).ammo_attribute) {
    case DAMAGE_TYPE_FIRE:
        return "hero_weapon_fire";
    case DAMAGE_TYPE_DARK:
        return "hero_weapon_dark";
    // Attributes other than fire and dark all land here, so a further element is shown as normal
    // until it has a case of its own.
    default:
        return "hero_weapon_normal";
    }
}

} // namespace

qnWindowUpgradeHeroParts::qnWindowUpgradeHeroParts()
    : qnWindowUpgradeParts({.logName = "qnWindowUpgradeHeroParts",
                            .equipped = &qnGameProgressData::heroPartsSlot,
                            .firstPartsType = PartsType::Head,
                            .tabPictures = TAB_PICTURES,
                            .sellButton = {752, -319},
                            .preview = PREVIEW})
{}

qnSprite* qnWindowUpgradeHeroParts::makePreview(const EquipSlots& slots) const
{
    return makeHeroSpriteByParts(slots).sprite;
}

std::string qnWindowUpgradeHeroParts::getDetailText(const qnUpgradePartsData& part) const
{
    if (part.hero_skill < 0)
        return getText("detail_desc_upgrade_hero");
    return getText("title_use_skill", getText("title_" + skillId(part))) + "\n" + getText("desc_" + skillId(part));
}

std::string qnWindowUpgradeHeroParts::getKindLine(const qnUpgradePartsData& part) const
{
    // The type is tested too: a part of another type that has a skill gets its icon and detail
    // text, but not the skill's name in this line. A Deco part without a skill falls through to
    // the empty string.
    if (part.parts_type == PartsType::Deco && part.hero_skill >= 0)
        return inBrackets(MarkupColor::PART_KIND, getText("title_" + skillId(part)));
    if (part.parts_type == PartsType::HeroWeapon)
        return inBrackets(MarkupColor::PART_KIND, getText(elementTextId(part)));
    return "";
}

void qnWindowUpgradeHeroParts::decoratePanel(rt::Node& panel, const qnUpgradePartsData& part) const
{
    // Zero is a valid skill. Without the test a value of -1 would look up hero_skill_-1.
    if (part.hero_skill >= 0)
        addSprite(panel, qnWeaponManager::getInstance()->getWeaponData(skillId(part)).upgrade_icon_id, SKILL_ICON);
}
