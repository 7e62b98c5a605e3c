#pragma once

#include "game/data/ids/PartsTypes.h"

#include <string>

// `isHero` reads the second stat as mana recovery.

std::string getStatTitle(int stat, bool isHero);
/// A stat's value as every window writes it alone: health and castle mana cut to whole numbers, the rest with the
/// digits that their growth from level to level needs.
std::string formatStat(int stat, float value, bool isHero);

/// A markup line for each stat that is not 0: gains in green, losses in red.
std::string getUpgradePartsStatGapString(const qnUpgradePartsStat& gaps, bool isHero);
/// A line for each stat above 0.
std::string getUpgradePartsStatLevelUpString(const qnUpgradePartsStat& stats, bool isHero);
/// A line for each stat that changes.
std::string getUpgradePartsStatLevelUpString(const qnUpgradePartsStat& from, const qnUpgradePartsStat& to, bool isHero);

// `asGain` words a value above 0 as something added.
std::string getPowerValueString(float value, bool asGain);
std::string getCriticalValueString(float value, bool asGain);
std::string getPiercingValueString(float value, bool asGain);
