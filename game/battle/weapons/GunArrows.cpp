/*
 * Chooses what a volley of arrows looks like: the angle of each arrow, the sprite, and which skill
 * the next arrows carry. The angles come from a fixed table, the sprite from the upgrade levels in
 * the save, and the skill from one random draw against the upgrades' cast chances. The skill that
 * getRandomCastArrowType returns is of the same kind as the arrow type that getArrowSprite takes.
 */
#include "game/battle/weapons/GunArrows.h"

#include "engine/util/qnLib.h"
#include "engine/util/qnNumbers.h"
#include "game/data/save/qnSave.h"
#include "game/data/upgrade/qnUpgrade.h"

#include <algorithm>
#include <array>

namespace {

constexpr int MAX_ARROWS = 17;

/// Row n - 1 is for n arrows. The upgrades give only odd counts.
constexpr float SHOT_ANGLE[MAX_ARROWS][MAX_ARROWS] = {
    {0},
    {3, 0},
    {1.5, 0, -1.5},
    {3, 0, -3, -99},
    {2.5, 1.5, 0, -1.5, -2.5},
    {5, 3, 0, -3, -5, -99},
    {3.5, 2.5, 1.5, 0, -1.5, -2.5, -3.5},
    {7, 5, 3, 0, -3, -5, -7, 0},
    {4.5, 3.5, 2.5, 1.5, 0, -1.5, -2.5, -3.5, -4.5},
    {-1},
    {5.5, 4.5, 3.5, 2.5, 1.5, 0, -1.5, -2.5, -3.5, -4.5, -5.5},
    {-1},
    {6.5, 5.5, 4.5, 3.5, 2.5, 1.5, 0, -1.5, -2.5, -3.5, -4.5, -5.5, -6.5},
    {-1},
    {6.75, 6.25, 5.5, 4.5, 3.5, 2.5, 1.5, 0, -1.5, -2.5, -3.5, -4.5, -5.5, -6.25, -7},
    {-1},
    {7, 6.5, 6.25, 5.5, 4.5, 3.5, 2.5, 1.5, 0, -1.5, -2.5, -3.5, -4.5, -5.5, -6.25, -6.5, -7},
};

constexpr int LOOKS = 4;

/// The plain arrow, then one row for each WeaponSkill before the flame.
constexpr const char* ARROW_SPRITES[][LOOKS] = {
    {"ammo_1", "ammo_17", "ammo_18", "ammo_19"},  {"ammo_20", "ammo_21", "ammo_22", "ammo_23"},
    {"ammo_24", "ammo_25", "ammo_26", "ammo_27"}, {"ammo_28", "ammo_29", "ammo_30", "ammo_31"},
    {"ammo_32", "ammo_33", "ammo_34", "ammo_35"}, {"ammo_36", "ammo_37", "ammo_38", "ammo_39"},
};

/// The levels from which the second, third and fourth look are shown.
using LookLevels = std::array<int, LOOKS - 1>;
constexpr LookLevels PLAIN_LOOK_LEVELS = {11, 26, 51};
constexpr LookLevels SPECIAL_LOOK_LEVELS = {3, 5, 8};

// Counts the thresholds that the level has reached, which is the column in ARROW_SPRITES. With the
// plain levels, 10 gives 0, 11 gives 1 and 51 gives 3. The levels must be in ascending order for
// the binary search.
std::ptrdiff_t getLook(const LookLevels& levels, int level)
{
    return std::ranges::upper_bound(levels, level) - levels.begin();
}

} // namespace

std::span<const float> getShotAngles(int arrowCount)
{
    // Without this test a count of 0 would read the row before the table.
    if (arrowCount < 1)
        return {};
    const int count = std::min(arrowCount, MAX_ARROWS);
    // Each row is padded with zeros to the full width, so only the first entries belong to the
    // volley: 3 arrows give 1.5, 0 and -1.5. The span points into the static table and stays
    // valid.
    return std::span(SHOT_ANGLE[count - 1]).first(count);
}

const char* getArrowSprite(int arrowType)
{
    const qnSave& save = *qnSave::getInstance();
    if (arrowType == WeaponSkill::None)
        return ARROW_SPRITES[0][getLook(PLAIN_LOOK_LEVELS, save.getMainWeaponAverageTowerUpgradeLevelForShow())];
    // Row 0 is the plain arrow, so skill 0 is found in row 1.
    return ARROW_SPRITES[arrowType + 1][getLook(SPECIAL_LOOK_LEVELS, save.getMainWeaponSkillLevel(arrowType))];
}

int getRandomCastArrowType()
{
    // One draw serves all skills, and their chances are laid end to end. With chances of 10 and 5,
    // draws 0 to 9 give skill 0, draws 10 to 14 give skill 1, and the rest go on to the later
    // skills or to none.
    const int draw = qnLib::nextRandom(0, HUNDRED_PERCENT - 1);
    float chance = 0;
    for (int skill = 0; skill < WeaponSkill::Count; ++skill) {
        chance += qnUpgrade::getInstance()->getCurrentMainWeaponSkillData(skill).castChance;
        if (draw < chance)
            return skill;
    }
    return WeaponSkill::None;
}
