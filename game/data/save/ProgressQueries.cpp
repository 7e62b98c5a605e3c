/*
 * Answers questions about how far the player has got: waiting times from constants, the episode
 * and its parts grade from one cleared region, the map division from the highest region reached,
 * and cut-scenes from a fixed table. Nothing here writes to the save. The grade limit follows the
 * current episode, so both change at the same moment.
 */
#include "game/data/save/ProgressQueries.h"

#include "game/data/Checked.h"
#include "game/data/save/qnSave.h"
#include "game/data/tables/AppConst.h"
#include "game/data/tables/qnRegionManager.h"

namespace {

constexpr int MAX_PARTS_GRADE_IN_EPISODE_1 = 3;
constexpr int NO_SCENE = -1;

/// The indexes of a stage's cut-scenes. One that ends with the index it starts with has only its opening scene.
struct StageScenes {
    std::string_view stageId;
    int start;
    int end;
};

constexpr StageScenes STAGE_SCENES[] = {
    {"30", 51, 50},  {"31", 52, NO_SCENE}, {"51", 53, NO_SCENE}, {"60", 55, 54},  {"100", 56, 56},
    {"131", 57, 57}, {"141", 58, 58},      {"181", 59, 59},      {"190", 61, 60},
};

} // namespace

int getMiniRegionActionTimeSec(int miniRegion)
{
    // The place in this list is the MiniRegion number, counted from 0; a number outside the four
    // waits an hour.
    const std::array seconds{mini_region_mine, mini_region_0, mini_region_1, mini_region_2};
    return elementOr(seconds, miniRegion, SECONDS_PER_HOUR);
}

int getEpisodeByRegion(int region)
{
    // There is no lower limit, so 0 and negative regions count as the first episode too.
    if (region <= EPISODE_1_LAST_REGION)
        return Episode::First;
    return region <= EPISODE_2_LAST_REGION ? Episode::Second : Episode::Beyond;
}

int getCurrentEpisodeModeByCurrentProgress()
{
    // Clearing the last region of episode 1 decides, not the highest region reached, and the
    // answer is never Beyond.
    const bool finishedFirst = qnSave::getInstance()->getGameProgressData().isClearedRegion(EPISODE_1_LAST_REGION);
    return finishedFirst ? Episode::Second : Episode::First;
}

int getMaxPartsGradeByCurrentEpisode()
{
    return getCurrentEpisodeModeByCurrentProgress() == Episode::First ? MAX_PARTS_GRADE_IN_EPISODE_1 : MAX_PARTS_GRADE;
}

int getMapDivisionByCurrentProgress()
{
    const int region = qnSave::getInstance()->getGameProgressData().progressRegion;
    return qnRegionManager::getInstance()->getRegionData(region).map_division;
}

qnCinemaSceneFile getCinemaSceneFile(std::string_view stageId, bool isEnd)
{
    for (const StageScenes& scenes : STAGE_SCENES) {
        // Stage 100 has 56 twice, so asking for its end also gives scene_100_start.xml; stage 31
        // has no end and gets the empty result.
        const int index = isEnd ? scenes.end : scenes.start;
        if (scenes.stageId == stageId && index != NO_SCENE)
            return {"scene/scene_" + std::string(stageId) + (index == scenes.start ? "_start.xml" : "_end.xml"), index};
    }
    return {};
}
