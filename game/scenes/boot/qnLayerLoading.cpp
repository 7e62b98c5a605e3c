/*
 * Loads sprites in steps, so that the screen can be drawn between them. Ids gather in a set,
 * startLoading moves them to a list, and update works through that list until isEndLoading turns
 * true. Ids added after startLoading stay in the set until it is called again.
 */
#include "game/scenes/boot/qnLayerLoading.h"

#include "game/data/hub/qnGame.h"
#include "game/ui/Layout.h"

namespace {
constexpr rt::Vec2 ANIMATION_OFFSET{-10, 6}; ///< From the window's bottom-right corner.
}

void qnLayerLoading::addLoadingAnimation(rt::Node& parent, float rightInset)
{
    const rt::Vec2 position = rt::Vec2(windowSize().x - rightInset, 0) + ANIMATION_OFFSET * uiScale();
    addSprite(parent, "main_loading_animation", {.at = position, .anchor = rt::ANCHOR_BOTTOM_RIGHT});
}

qnLayerLoading::qnLayerLoading() : ColorLayer(rt::BLACK)
{
    scheduleUpdate();
    addSprite(*this, "main/loading_0", {.at = windowCentre(), .anchor = rt::ANCHOR_CENTRE, .scale = uiScale()});
    addLoadingAnimation(*this, g_safeAreaOrigin.x);
}

void qnLayerLoading::addLoadingSprites(const std::string& spriteId)
{
    if (!spriteId.empty())
        m_queued.insert(spriteId);
}

// With nothing queued, loading has ended at once, without waiting for a frame. Two ids take four
// updates: one that loads nothing, two that load a sprite each, and one that finds the list used
// up.
void qnLayerLoading::startLoading()
{
    m_loadList.assign(m_queued.begin(), m_queued.end());
    m_queued.clear();
    m_next = 0;
    m_step = m_loadList.empty() ? Step::Ended : Step::Starting;
}

void qnLayerLoading::update(float)
{
    // The first frame loads nothing, so that this screen is up before the first stall.
    if (m_step == Step::Starting) {
        m_step = Step::Loading;
    } else if (m_step == Step::Loading && m_next == m_loadList.size()) {
        m_step = Step::Ended;
    } else if (m_step == Step::Loading) {
        const std::string& spriteId = m_loadList[m_next++];
        qnGame::getInstance()->loadSpriteToMemory(spriteId);
        qnGame::getInstance()->addSpriteForRemoveAfterStageEnd(spriteId);
    }
}
