#pragma once

#include "game/data/save/qnSave.h"

namespace pilot {

// The bot reads what the windows would tell a player, and can change none of it.

inline const qnSave& save()
{
    return *qnSave::getInstance();
}

inline const qnGameProgressData& progress()
{
    return save().getGameProgressData();
}

} // namespace pilot
