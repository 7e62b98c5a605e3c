#pragma once

#include "game/data/ids/Resources.h"
#include "runtime/scene/Layer.h"

#include <array>

namespace rt {
class AtlasLabel;
}

/// How many of each battle item the player holds, in a row that hangs from the layer's position.
class qnLayerItemInfo : public rt::Layer {
public:
    void initLayer();
    void update(float dt) override;

private:
    std::array<rt::Ref<rt::AtlasLabel>, BattleItem::Count> m_countLabels;
};
