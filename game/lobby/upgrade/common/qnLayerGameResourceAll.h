#pragma once

#include "game/data/save/qnGameResourceData.h"
#include "game/ui/Layout.h"
#include "runtime/scene/Layer.h"

#include <array>

/// The four resource counters of the upgrade windows and the shop. They roll toward what the player holds.
class qnLayerGameResourceAll : public rt::Layer {
public:
    /// Where those windows put it, from their top-left corner.
    static constexpr rt::Vec2 WINDOW_OFFSET{587, -144};

    /// By default it stands in the screen's top-right corner. The caller adds it to a node.
    static qnLayerGameResourceAll* make(rt::Vec2 topLeft = DEFAULT_POSITION);

    void update(float dt) override;

private:
    void showAmounts();

    std::array<rt::Ref<rt::AtlasLabel>, Resource::Count> m_labels;
    qnGameResourceData m_shown;
};
