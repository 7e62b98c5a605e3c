#pragma once

#include "game/data/save/qnGameResourceData.h"
#include "game/ui/Layout.h"
#include "runtime/scene/Layer.h"

#include <vector>

/// Bits that choose the panels of a resource strip.
namespace ResourcePanel {
enum : int { Gold = 1, Prisoner = 2, Stone = 4, Lifestone = 8, All = 15 };
}

/// Rolls each shown amount one step toward the player's, whenever the counters' shared tick is due.
void rollShownResources(qnGameResourceData& shown, float dt);

/// The strip of resource counters at the top right of a HUD. They roll toward what the player holds.
class qnLayerGameResource : public rt::Layer {
public:
    /// The panels run leftward from the position, their top-right corner. The caller adds the strip to a node.
    static qnLayerGameResource* make(int panels, rt::Vec2 position = DEFAULT_POSITION);
    static rt::Vec2 getDefaultPos();

    void update(float dt) override;

private:
    struct Counter {
        int resource;
        float fittingDigits; ///< How many digits a long amount is scaled to the width of.
        rt::Ref<rt::AtlasLabel> label;
    };

    void showAmounts();

    std::vector<Counter> m_counters;
    qnGameResourceData m_shown;
};
