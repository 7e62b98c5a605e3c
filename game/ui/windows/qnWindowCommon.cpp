/*
 * Gives windows their common course from opening to closing. To show one, the virtual initWindow
 * builds its contents, the pop-in starts and the window joins its parent; the standard buttons
 * lead through menuCallback to closeWindow. The background has to be added before buttons that use
 * their default positions, because those are measured from the m_bgPos that addCommonBg stores.
 */
#include "game/ui/windows/qnWindowCommon.h"

#include "engine/core/qnLogger.h"
#include "engine/sprite/qnSpriteManager.h"
#include "game/data/hub/qnGame.h"

namespace {

constexpr int OK_BUTTON = 1;
constexpr int CANCEL_BUTTON = 2;
// From the background's top-left corner.
constexpr float OK_BUTTON_DROP = 450;
// As y runs upward, this is 889 to the right of the corner and 11 above the top edge.
constexpr rt::Vec2 CANCEL_BUTTON_OFFSET{889, 11};

} // namespace

void qnWindowCommon::show(rt::Node& parent, int zOrder)
{
    holdNotices();
    initWindow(true);
    popIn();
    parent.addChild(this, zOrder);
}

void qnWindowCommon::initWindow(bool modal)
{
    if (modal)
        listenToTouches();
}

void qnWindowCommon::closeWindow()
{
    // Marked at once, while the removal waits, so that a button's callback can return before its
    // window is destroyed.
    m_closing = true;
    post([this] { removeFromParent(); });
}

void qnWindowCommon::menuCallback(int id)
{
    qnLogger::log(LogLevel::Debug, "qnWindowCommon::menuCallback click=%d", id);
    playUiSound(UiSound::TAP);
    if (id >= 0 && id <= CANCEL_BUTTON)
        closeWindow();
}

qnSprite* qnWindowCommon::addCommonBg(const std::string& spriteId, rt::Vec2 topLeft, float scale)
{
    if (m_bgSprite)
        m_bgSprite->removeFromParent();
    m_bgSprite = qnSpriteManager::makeResourceSprite(spriteId);
    if (!m_bgSprite)
        return nullptr;

    qnGame::getInstance()->addReservedRemoveSprite(spriteId);
    const rt::Vec2 halfSize = m_bgSprite->getContentSize() * scale * 0.5f;
    // The corner lies left of the centre and above it: with the centre at (640, 360), a picture of
    // 800 by 600 at scale 1 gets (240, 660).
    m_bgPos = topLeft == DEFAULT_POSITION ? windowCentre() + rt::Vec2(-halfSize.x, halfSize.y) : topLeft;
    return place(*this, m_bgSprite.get(), {.at = m_bgPos, .anchor = rt::ANCHOR_TOP_LEFT, .scale = scale});
}

void qnWindowCommon::addOkButtton(rt::Vec2 topCentre)
{
    if (topCentre == DEFAULT_POSITION)
        topCentre = {windowCentre().x, m_bgPos.y - OK_BUTTON_DROP * uiScale()};
    qnSprite* image = makeSprite("ui/button_5.png");
    const rt::Vec2 topLeft = topCentre - rt::Vec2(image->getContentSize().x * uiScale() / 2, 0);
    addButton(*addMenu(*this), image, OK_BUTTON, topLeft, [this](int id) { menuCallback(id); });
}

void qnWindowCommon::addCancelButton(rt::Vec2 topLeft)
{
    if (topLeft == DEFAULT_POSITION)
        topLeft = m_bgPos + CANCEL_BUTTON_OFFSET * uiScale();
    addButton(*addMenu(*this), "ui/button_x.png", CANCEL_BUTTON, topLeft, [this](int id) { menuCallback(id); });
}
