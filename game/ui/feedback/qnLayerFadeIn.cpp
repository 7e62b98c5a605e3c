/*
 * Fades a colour layer from opaque to clear over the given seconds, then detaches it.
 */
#include "game/ui/feedback/qnLayerFadeIn.h"

void qnLayerFadeIn::initLayer(float seconds, bool swallowsTouches)
{
    if (swallowsTouches)
        swallowTouches();
    m_duration = seconds;
    m_elapsed = 0;
    // Sets the starting opacity now instead of at the first tick.
    update(0);
    scheduleUpdate();
}

void qnLayerFadeIn::update(float dt)
{
    m_elapsed += dt;
    if (m_elapsed >= m_duration)
        removeFromParent();
    else
        setOpacity(static_cast<int>((1 - m_elapsed / m_duration) * rt::FULL_OPACITY));
}
