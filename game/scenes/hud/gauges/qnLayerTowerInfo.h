#pragma once

#include "runtime/scene/Layer.h"
#include "runtime/text/Label.h"
#include "runtime/widgets/ProgressTimer.h"

class qnDefaultObject;

/// The HUD's panel of the castle's health, its energy and the wait for its next warp.
class qnLayerTowerInfo : public rt::Layer {
public:
    /// With no castle it shows the saved health.
    void initTowerInfo(qnDefaultObject* tower);
    void update(float dt) override;

private:
    rt::WeakRef<qnDefaultObject> m_tower;
    rt::Ref<rt::AtlasLabel> m_healthLabel;
    rt::Ref<rt::ProgressTimer> m_healthBar;
    rt::Ref<rt::AtlasLabel> m_energyLabel;
    rt::Ref<rt::ProgressTimer> m_energyBar;
    rt::Ref<rt::ProgressTimer> m_warpBar;
};
