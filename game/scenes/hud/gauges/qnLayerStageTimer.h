#pragma once

#include "runtime/scene/Layer.h"
#include "runtime/text/Label.h"

/// The HUD's clock of an endless stage.
class qnLayerStageTimer : public rt::Layer {
public:
    void initTimer();
    void update(float dt) override;

private:
    rt::Ref<rt::AtlasLabel> m_minutes;
    rt::Ref<rt::AtlasLabel> m_seconds;
};
