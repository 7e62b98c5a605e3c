#pragma once

#include "game/ui/Texts.h"

#include <string>
#include <string_view>

/// The colours of the explanation panels' markup.
namespace MarkupColor {
inline constexpr std::string_view TITLE = "0xffae38ff";
inline constexpr std::string_view UNMET = "0xff0000ff";
inline constexpr std::string_view WAIT = "0xffff00ff";
inline constexpr std::string_view PART_KIND = "0xfc6b00ff";
inline constexpr std::string_view EQUIPPED = "0xff00ffff";
inline constexpr std::string_view COMPARED = "0xdc8ea6ff";
} // namespace MarkupColor

std::string inBrackets(std::string_view color, std::string_view text);

// An "upgrade description" is a pattern for formatText; the maxed one shows a single level.

/// A pattern that may take the shots and the damage a second.
std::string getMainWeaponTypeDescription(int type);
std::string getMainWeaponTypeUpgradeDesc(int type, bool maxed);

std::string getMainWeaponSkillTypeTitle(int skill, bool coloured);
std::string getMainWeaponSkillTypeDescription(int skill);
std::string getMainWeaponSkillTypeUpgradeDesc(int skill, bool maxed);

std::string getMagicTitle(int magic, bool coloured);
std::string getMagicDescription(int magic);
std::string getMagicUpgradeDesc(int magic, bool maxed);
/// What opens a magic; empty for one that is always open.
std::string getMagicRequireUpgradeLevelDesc(int magic);

std::string getOpenAtEpisodeString(int episode, bool coloured);
