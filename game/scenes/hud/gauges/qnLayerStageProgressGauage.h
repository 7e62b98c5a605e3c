#pragma once

#include "runtime/scene/Layer.h"

/// The HUD's picture of the road: its zones, its bosses and how far the castle has come.
class qnLayerStageProgressGauage : public rt::Layer {
public:
    void initGuage();
    void update(float dt) override;

private:
    /// Where on the bar a distance from the start lies.
    float getBarX(float distance) const;

    rt::Ref<rt::Node> m_marker;
    float m_roadLength = 0; ///< Map units from the start to the last zone.
};
