#pragma once

#include "game/data/save/qnGameProgressData.h"

#include <optional>
#include <string>

/// Whether a progress record could have come from play. A save of the right size that fails holds noise or damage,
/// however whole its file looks. Resources are read as the record keeps them in memory, scrambled.
bool isPlausibleProgress(const qnGameProgressData& progress);
/// The first field, with its element, that holds what play cannot give it; nothing for a plausible record.
std::optional<std::string> findImplausibleField(const qnGameProgressData& progress);
