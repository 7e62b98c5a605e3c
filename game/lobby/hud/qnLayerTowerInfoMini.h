#pragma once

#include "runtime/scene/Layer.h"

namespace rt {
class AtlasLabel;
class ProgressTimer;
} // namespace rt

/// The castle's health as the save holds it, on a small bar that hangs from the layer's position.
class qnLayerTowerInfoMini : public rt::Layer {
public:
    void initTowerInfo();
    void updateTowerInfo();
    void update(float) override { updateTowerInfo(); }

private:
    rt::Ref<rt::AtlasLabel> m_healthLabel;
    rt::Ref<rt::ProgressTimer> m_healthBar;
};
