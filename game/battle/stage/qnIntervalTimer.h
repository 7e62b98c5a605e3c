#pragma once

/// Counts seconds and fires once for each interval that passes, but at most once a frame.
class qnIntervalTimer {
public:
    explicit qnIntervalTimer(float elapsed = 0) : m_elapsed(elapsed) {}

    /// An interval of 0, which is what an empty table cell gives, never passes.
    bool tick(float dt, float interval)
    {
        m_elapsed += dt;
        if (interval <= 0 || m_elapsed < interval)
            return false;
        m_elapsed -= interval;
        return true;
    }

private:
    float m_elapsed;
};
