/*
 * Turns the numbers of gun lines, skills and magics into the texts of the upgrade pages. Text ids
 * are joined from a prefix, a name out of a table and sometimes a suffix, and then looked up with
 * getText. Callers receive finished text or a pattern that they fill themselves, and titles may
 * come in coloured brackets.
 */
#include "game/lobby/upgrade/common/UpgradeTexts.h"

#include "game/data/Checked.h"
#include "game/data/upgrade/qnUpgrade.h"
#include "game/ui/Texts.h"

namespace {

/// By Magic: the one whose level its unlock condition names.
constexpr std::array<int, Magic::Count> NAMED_PREREQUISITE{
    Magic::None,  Magic::Default, Magic::Default,  Magic::Strong,    Magic::Strong,
    Magic::Drain, Magic::IceBall, Magic::FireBall, Magic::BloodBall, Magic::BloodStorm};

template <class Names>
std::string textOfLine(const char* prefix, const Names& names, int line, const char* suffix = "")
{
    // A number outside the name table adds an empty name, so prefix and suffix alone are looked
    // up.
    return getText(std::string(prefix) + elementOr(names, line, "") + suffix);
}

const char* maxSuffix(bool maxed)
{
    return maxed ? "_max" : "";
}

std::string asTitle(const std::string& text, bool coloured)
{
    // The brackets belong to the colour: an uncoloured title is the bare text.
    return coloured ? inBrackets(MarkupColor::TITLE, text) : text;
}

} // namespace

std::string inBrackets(std::string_view color, std::string_view text)
{
    // The view is copied into a string because a string_view cannot be joined with +.
    return inColor(color, "[" + std::string(text) + "]");
}

std::string getMainWeaponTypeDescription(int type)
{
    return textOfLine("title_upgrade_", MAIN_WEAPON_TYPE_NAMES, type, "_desc");
}

std::string getMainWeaponTypeUpgradeDesc(int type, bool maxed)
{
    return textOfLine("upgrade_weapon_", MAIN_WEAPON_TYPE_NAMES, type, maxSuffix(maxed));
}

std::string getMainWeaponSkillTypeTitle(int skill, bool coloured)
{
    return asTitle(textOfLine("title_main_weapon_skill_type_", WEAPON_SKILL_NAMES, skill), coloured);
}

std::string getMainWeaponSkillTypeDescription(int skill)
{
    return textOfLine("title_main_weapon_skill_type_", WEAPON_SKILL_NAMES, skill, "_desc");
}

std::string getMainWeaponSkillTypeUpgradeDesc(int skill, bool maxed)
{
    return textOfLine("upgrade_main_weapon_skill_type_", WEAPON_SKILL_NAMES, skill, maxSuffix(maxed));
}

std::string getMagicTitle(int magic, bool coloured)
{
    return asTitle(textOfLine("title_magic_", MAGIC_NAMES, magic), coloured);
}

std::string getMagicDescription(int magic)
{
    return textOfLine("desc_magic_", MAGIC_NAMES, magic);
}

std::string getMagicUpgradeDesc(int magic, bool maxed)
{
    return textOfLine("upgrade_magic_", MAGIC_NAMES, magic, maxSuffix(maxed));
}

std::string getMagicRequireUpgradeLevelDesc(int magic)
{
    const int needed = elementOr(NAMED_PREREQUISITE, magic, Magic::None);
    // None marks a magic without an unlock condition, and no text is looked up for it.
    if (needed == Magic::None)
        return "";
    const std::string pattern = textOfLine("require_upgrade_magic_", MAGIC_NAMES, magic);
    // This level is asked for the prerequisite, not for the magic whose condition is being
    // described.
    const int level = qnUpgrade::getInstance()->getMinUpgradeLevelForMagic(needed);
    if (magic != Magic::Ultimate)
        return formatText(pattern, getMagicTitle(needed, false), level);
    // Ultimate names two storms ahead of its prerequisite, so its pattern takes four values where
    // the others take two. The level applies to the needed magic and comes last in both cases.
    return formatText(pattern, getMagicTitle(Magic::FireStorm, false), getMagicTitle(Magic::IceStorm, false),
                      getMagicTitle(needed, false), level);
}

std::string getOpenAtEpisodeString(int episode, bool coloured)
{
    const std::string text = getText("msg_open_at_episode", episode);
    return coloured ? inBrackets(MarkupColor::UNMET, text) : text;
}
