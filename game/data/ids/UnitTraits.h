#pragma once

#include <string_view>

/// Bits of what a unit is (object_type) and of what it may attack (attack_type).
namespace ObjectType {
enum : int {
    Tower = 0x1,
    Npc = 0x2,
    Soldier = 0x4,
    Building = 0x8,
    Spawn = 0x10, ///< The stage table has a weight column for the unit.
};
}

/// Bits of how a unit moves.
namespace MoveType {
enum : int {
    Ground = 0x1,
    Fly = 0x2,
    Fall = 0x4,
    Ladder = 0x8,
    Horz = 0x10, ///< The AI only moves it sideways.
    Water = 0x20,
    Bee = 0x40,   ///< Zig-zag flight.
    Angle = 0x80, ///< The sprite turns along the path.
    Vert = 0x100,
    TowerGround = 0x200,
    TowerAir = 0x400,
    Spring = 0x800,
};
}

/// Bits of what a unit does around its attacks.
namespace AiAction {
enum : int {
    HitAndMove = 0x1,
    HitAndRunaway = 0x2,
    HitAndRun = 0x4,
    WanderAndAttack = 0x10,
    HitAndOut = 0x20,
    Reflect = 0x40,
    HitAndTransformTo = 0x80,
    BoomWhenNoEnemy = 0x100,
    HitAndMoveFar = 0x200,
    WanderFar = 0x400,
    HitTimesAndFastOut = 0x800,
};
}

enum class ObjectGrade { None, Normal, Boss };

/// The one skill of a unit.
enum class SkillId {
    None = -1,
    Melee,
    Range,
    Debuff,
    Lightning,
    LightningBomb,
    Rescue,
    Spawn,
    SpawnClone,
    Whirlwind,
    Coil,
    Bomb,
    Build,
    Rect,
    Heal,
    LineAttack,
    LadderUp,
    FillScreen,
    Shark,
    Center,
};

// The bits of a cell of words separated by ";". Unknown words add nothing.
int getGameObjectType(std::string_view words);
int getMoveTypeByString(std::string_view words);
int getAiActionType(std::string_view words);

ObjectGrade getGameObjectGrade(std::string_view word);
SkillId getGameObjectSkillId(std::string_view name);
