#pragma once

#include "game/data/ids/Stages.h"

#include <string>
#include <string_view>

/// The waiting time of a MiniRegion, in seconds.
int getMiniRegionActionTimeSec(int miniRegion);

int getEpisodeByRegion(int region);
int getCurrentEpisodeModeByCurrentProgress();
int getMaxPartsGradeByCurrentEpisode();
int getMapDivisionByCurrentProgress();

/// A cut-scene of a stage.
struct qnCinemaSceneFile {
    std::string file; ///< Empty when there is none.
    int index = -1;   ///< Under which the save remembers that it was seen; -1 when there is none.
};

qnCinemaSceneFile getCinemaSceneFile(std::string_view stageId, bool isEnd);
