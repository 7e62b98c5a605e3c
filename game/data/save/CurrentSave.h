#pragma once

#include "game/data/save/qnSave.h"

// Short names, for sources that read and write the player's save throughout.

inline qnSave& save()
{
    return *qnSave::getInstance();
}

inline qnGameProgressData& progress()
{
    return save().getGameProgressDataRef();
}
