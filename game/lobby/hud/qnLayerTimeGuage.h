#pragma once

#include "runtime/scene/Layer.h"

namespace rt {
class Label;
class ProgressTimer;
} // namespace rt

/// A small bar that fills as a waiting time passes, with what is left of it in words. Its top-left corner lies at the
/// layer's position. Times are in seconds.
class qnLayerTimeGuage : public rt::Layer {
public:
    void initTimeGuage(int elapsed, int total);
    /// A clock that was set back gives a negative time: the bar is empty, and more than the total remains.
    void updateTimeGuage(int elapsed);

private:
    int m_total = 0;
    rt::Ref<rt::ProgressTimer> m_bar;
    rt::Ref<rt::Label> m_remainLabel;
};
