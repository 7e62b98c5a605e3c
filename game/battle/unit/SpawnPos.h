#pragma once

#include "runtime/core/Geometry.h"

struct qnGameObjectData;

enum class SpawnSide { Left = 1, Right = 2 };

/// Where a unit of that row enters the running battle: behind the castle, or beyond the right edge of the screen.
/// `index` is its place in its group; each stands further out than the one before.
rt::Vec2 getRandomSpawnPos(const qnGameObjectData& row, int index, SpawnSide side);
