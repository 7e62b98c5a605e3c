#pragma once

#include <array>

// The identifiers of the game's accounts with outside services. A store release puts its own values here.

inline constexpr const char* ANALYTICS_TRACKING_ID = "stonewheel-analytics";
inline constexpr const char* ADMOB_UNIT_ID = "stonewheel-rewarded-video";

/// A leaderboard or an achievement, with the title under which a host with no online service lists it.
struct qnAccountEntry {
    const char* id;
    const char* englishTitle;
    const char* koreanTitle;
};

inline constexpr qnAccountEntry LEADERBOARD_TOTAL_SCORE{"total_score", "Total score", "종합 점수"};
inline constexpr qnAccountEntry LEADERBOARD_DEEP_DUNGEON{"deep_dungeon", "Deep dungeon clears", "깊은 던전 돌파"};
inline constexpr std::array LEADERBOARDS{LEADERBOARD_TOTAL_SCORE, LEADERBOARD_DEEP_DUNGEON};

/// By achievement index.
inline constexpr std::array<qnAccountEntry, 18> ACHIEVEMENTS{{
    {"clear_region_1", "Clear region 1", "1 지역 클리어"},
    {"clear_region_10", "Clear region 10", "10 지역 클리어"},
    {"clear_region_190", "Clear region 190", "190 지역 클리어"},
    {"clear_region_100", "Clear region 100", "100 지역 클리어"},
    {"defeat_1000", "Defeat 1,000 enemies", "적 1,000명 처치"},
    {"defeat_10000", "Defeat 10,000 enemies", "적 10,000명 처치"},
    {"defeat_100000", "Defeat 100,000 enemies", "적 100,000명 처치"},
    {"capture_100", "Take 100 prisoners", "포로 100명 생포"},
    {"capture_1000", "Take 1,000 prisoners", "포로 1,000명 생포"},
    {"fish_100", "Go fishing 100 times", "낚시 100회"},
    {"race_1000", "Watch 1,000 races", "경마 1,000회"},
    {"demolish_10", "Pull down 10 buildings", "건물 10채 철거"},
    {"narrow_win", "Win with the castle all but fallen", "무너지기 직전에 승리"},
    {"hidden_spot", "Find the hidden spot", "숨겨진 장소 발견"},
    {"visit_30_days", "Come back on 30 days", "30일 접속"},
    {"hour_at_home", "Spend an hour at the home base", "본거지에서 한 시간 보내기"},
    {"defeat_1000000", "Defeat 1,000,000 enemies", "적 1,000,000명 처치"},
    {"defeat_5000000", "Defeat 5,000,000 enemies", "적 5,000,000명 처치"},
}};
