#pragma once

#include "runtime/scene/Node.h"

#include <array>

/// The fires on a picture of the castle: the less health the castle has in the save, the more of them burn.
class qnCastleBurnMarks : public rt::Node {
public:
    /// In the order in which they catch fire.
    using Places = std::array<rt::Vec2, 3>;

    static constexpr const char* FIRE_SPRITE = "effect_83";

    explicit qnCastleBurnMarks(const Places& places);
    void updateTowerBurnEffect();
};
