/*
 * Steps through full-screen pictures by elapsed time or by tap. All pictures are added at the
 * start and switched by visibility, while m_index and m_time say which one is up and for how long.
 * Both update() and a touch advance through nextScene(), which tells the listener when the index
 * passes the end.
 */
#include "game/scenes/story/qnLayerCommonCinema.h"

#include "game/ui/Layout.h"
#include "runtime/input/Listeners.h"

#include <algorithm>

namespace {

using Kind = qnCommonSceneData::Kind;

/// So that a player who has been tapping all along still sees the slide.
constexpr float DEAF_SECONDS = 1;

} // namespace

void qnLayerCommonCinema::initLayer(std::vector<qnCommonSceneData> slides, qnLayerCommonCinemaListener* listener)
{
    addTouchListener({.began = [this](const rt::Touch&) { return onTouchBegan(); }, .swallows = true});
    m_listener = listener;
    m_slides = std::move(slides);

    // The smaller stretch keeps the whole picture inside the window: with 1.5 across and 1.2 down
    // the scale is 1.2, and the spare width is split evenly between left and right.
    const rt::Vec2 stretch = windowSize() / g_baseScreenSize;
    const float scale = std::min(stretch.x, stretch.y);
    const rt::Vec2 margin = (windowSize() - g_baseScreenSize * scale) * 0.5f;
    for (const qnCommonSceneData& slide : m_slides)
        place(*this, slide.picture.get(), {.at = {margin.x, windowSize().y - margin.y}, .scale = scale});
    if (!isOver())
        showCurrentSlide();
    scheduleUpdate();
}

void qnLayerCommonCinema::update(float dt)
{
    if (isOver())
        return;
    // Counted for UNTIL_TAP slides as well, because onTouchBegan() measures the deaf time with it.
    m_time += dt;
    const qnCommonSceneData& slide = m_slides[m_index];
    if (slide.duration < 0)
        return;

    // Settled before the division, so a duration of 0 is never a divisor. A 3-second FadeOut has
    // share 0.25 and alpha 0.75 after 0.75 seconds.
    const bool due = m_time >= slide.duration;
    const float share = due ? 1 : m_time / slide.duration;
    if (slide.kind != Kind::AsIs)
        slide.picture->setAlpha(slide.kind == Kind::FadeIn ? share : 1 - share);
    if (due)
        nextScene();
}

void qnLayerCommonCinema::nextScene()
{
    if (isOver())
        return;
    m_time = 0;
    ++m_index;
    if (!isOver())
        showCurrentSlide();
    else if (m_listener)
        m_listener->onEndScene();
}

void qnLayerCommonCinema::showCurrentSlide()
{
    for (const qnCommonSceneData& slide : m_slides)
        slide.picture->setVisible(false);
    const qnCommonSceneData& current = m_slides[m_index];
    current.picture->setVisible(true);
    // Otherwise the picture could flash at full strength before the next update() sets its alpha.
    if (current.kind == Kind::FadeIn)
        current.picture->setAlpha(0);
}

bool qnLayerCommonCinema::onTouchBegan()
{
    if (!isOver() && m_slides[m_index].duration < 0 && m_time > DEAF_SECONDS)
        nextScene();
    return true;
}
