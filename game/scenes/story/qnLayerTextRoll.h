#pragma once

#include "runtime/scene/Layer.h"

#include <string>

class qnLayerTextRollListener : public rt::Watchable {
public:
    virtual ~qnLayerTextRollListener() = default;
    /// Told once.
    virtual void onEndRoll() = 0;
};

/// A text that rises from the bottom of the screen until the player taps. It takes every touch.
class qnLayerTextRoll : public rt::Layer {
public:
    /// @param speed In design points a second.
    void initTextRoll(const std::string& text, float speed, qnLayerTextRollListener* listener);
    void update(float dt) override;

private:
    bool onTouchBegan();
    void endRoll();

    rt::WeakRef<qnLayerTextRollListener> m_listener;
    rt::Ref<rt::Node> m_label;
    float m_speed = 0; ///< In window points a second.
    float m_elapsed = 0;
};
