#pragma once

#include "engine/object/qnMessage.h"

/// What can be said to a unit: `unit->setMessage(qnMessage(UnitCommand::Stun, seconds))`.
/// The comments list the items that follow the command.
enum class UnitCommand {
    Damage = 0, ///< See DamageItem.
    Dead = 1,
    NoDrop = 2,
    Wait = 3, ///< Does not interrupt a fall.
    ForceWait = 4,
    Collide = 5, ///< The other unit's id.
    Hit = 6,     ///< The chance in percent (float) that it is a knockback.
    FlyStart = 7,
    FlyEnd = 8,
    Stun = 9,    ///< Seconds (float).
    Freeze = 10, ///< Seconds (float).
    TargetGone = 12,
    TargetOutOfReach = 13,
    Taunt = 14,           ///< The taunter's id, then the least and the greatest chance in percent (floats).
    OpponentEntered = 15, ///< The newcomer's id.
    DeadEnd = 16,
    StageFailed = 17,
    StageCleared = 18,
    Transform = 19, ///< An object id, then 1 to keep the health.
    ToPrisoner = 20,
    SetVisible = 21, ///< 0 or 1.
    StopAction = 22, ///< Seconds (float).
    Touched = 23,
    RadarChanged = 24,
    TowerDead = 25,
    RefreshTowerHealth = 26,
    CinemaEnd = 27,
    LastZone = 28,
    KeepTowerOffset = 29,
    ReachedMovePosition = 30,
    Initialized = 31,
    PlaySound = 32, ///< The sound's name.
};

/// The items of UnitCommand::Damage.
namespace DamageItem {
enum : int {
    Amount = 1, ///< Negative heals.
    Critical,
    SourcePos,
    HitPos,
    PowerFactor,
    AttackerId,
    HitRatio,
};
}

/// The items of UnitCommand::Taunt.
namespace TauntItem {
enum : int {
    TaunterId = 1,
    LeastChance, ///< In percent; the chance that a hearer turns on the taunter is drawn between the two.
    MostChance,
};
}

/// The items of UnitCommand::Transform.
namespace TransformItem {
enum : int {
    Into = 1,    ///< The id of the new kind.
    KeepsHealth, ///< KEEP_HEALTH carries the health over; anything else leaves the new kind's own.
};
}
inline constexpr int KEEP_HEALTH = 1;

inline UnitCommand getUnitCommand(const qnMessage& message)
{
    return message.getMessageEnum<UnitCommand>(0);
}
