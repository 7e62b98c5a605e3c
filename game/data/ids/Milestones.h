#pragma once

/// The one-time messages; the text of each is "tutorial_" followed by its number.
namespace Tutorial {
enum : int {
    BattleWelcome,
    AfterHelp,
    AimDemonstration,
    MagicButton,
    BattleHint,
    BattleBegins,
    Warp,
    FirstResult, ///< Once it is complete the home base is open.
    HomeBase,
    BossAppears,
    BossAdvice,
    AutoAttack,
    CastleWindow,
    MainWeaponWindow,
    Racing,
    Fishing,
    MiniRegion,
    SecondResult,
    BossInvasion,
    WorldMap,
};
}

/// The region in which the castle learns to shoot by itself.
inline constexpr int AUTO_ATTACK_REGION = 2;
/// The regions on whose results the lessons of the first and of the second win are read.
inline constexpr int FIRST_RESULT_REGION = 1;
inline constexpr int SECOND_RESULT_REGION = 2;

/// The achievements of the games service.
enum class Achievement {
    ClearRegion1,
    ClearRegion10,
    ClearRegion190,
    ClearRegion100,
    Kills1000,
    Kills10000,
    Kills100000,
    Prisoners100,
    Prisoners1000,
    Fishing,
    Racing,
    RemoveBuildings,
    NarrowVictory,
    SecretSpot,
    ConnectDays,
    HourAtHome,
    Kills1000000,
    Kills5000000,
    Count
};

/// The progress, in percent, at which an achievement is earned.
inline constexpr int ACHIEVEMENT_COMPLETE = 100;

/// Bits of the things that are done only once in a player's progress.
namespace ProgressEvent {
enum : int { FirstStageFail = 0x2 };
}
