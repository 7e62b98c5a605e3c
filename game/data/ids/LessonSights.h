#pragma once

#include "runtime/scene/Node.h"

#include <string>

/// What the lessons speak of on screen. A screen marks the nodes that show these, and the talk box of a lesson keeps
/// clear of those that its text names.
enum class Sight : int {
    CastlePanel, ///< With the red, blue and yellow bars.
    MagicButton,
    HeroSkillButton,
    TroopButton,
    BattleItem,
    AutoAttackButton,
    Boss, ///< In battle, and invading the home base.
    BossBar,
    HomeButton,   ///< Of the result.
    CastleButton, ///< Of the result and of the home base: it opens the castle's window.
    CastlePart,
    RepairButton,
    UpgradeButton,
    OuterUpgrade,
    MiddleUpgrade,
    EmptyPlot,
    WorldMapButton,
    HorseBoard,
    MiniRegion,
    DeepDungeon,
};

inline std::string getSightName(Sight sight)
{
    return "sight_" + std::to_string(static_cast<int>(sight));
}

/// Names the node after what it shows. Passes a null node by.
inline void markSight(rt::Node* node, Sight sight)
{
    if (node)
        node->setName(getSightName(sight));
}
