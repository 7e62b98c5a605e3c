#include "game/ui/windows/qnLayerTalkWindow.h"

#include "engine/core/qnLogger.h"
#include "game/data/hub/qnGame.h"
#include "game/ui/Layout.h"
#include "game/ui/Sounds.h"
#include "runtime/core/Post.h"

#include <algorithm>
#include <utility>

namespace {

constexpr const char* FRAME_SPRITE = "ui/ui_1";
constexpr float PORTRAIT_ROOM = 100; ///< A centred box moves right by this, since the portrait hangs off its left.
constexpr float BOTTOM_MARGIN = 10;
/// Clear of the battle's skill cards, 159 high, and of the portrait, which reaches 12 below the box.
constexpr float OVER_BUTTONS_BOTTOM = 175;
constexpr float LEFT_MARGIN = 260;
constexpr float MIDDLE_HEIGHT = 335;

// In the frame.
constexpr rt::Vec2 PORTRAIT_POS{0, -10};
constexpr rt::Vec2 TEXT_POS{56, 126};
constexpr TextLook TEXT_LOOK{.size = 24, .box = {535, 128}, .color = COLOR_BLACK};
constexpr rt::Vec2 NEXT_BUTTON_POS{593, 83};

constexpr int NEXT_BUTTON = 0;
constexpr float DOUBLE_TAP_SECONDS = 0.1f;
constexpr int NO_BACK_KEY = -1;

rt::Vec2 getFramePos(TalkMode mode, float frameWidth)
{
    const float s = uiScale();
    if (mode == TalkMode::BottomLeft)
        return {LEFT_MARGIN * s + g_safeAreaOrigin.x, BOTTOM_MARGIN * s};
    const float x = windowCentre().x + (PORTRAIT_ROOM - frameWidth / 2) * s;
    switch (mode) {
    case TalkMode::Bottom:
        return {x, BOTTOM_MARGIN * s};
    case TalkMode::OverButtons:
        return {x, OVER_BUTTONS_BOTTOM * s};
    default:
        return {x, windowCentre().y - MIDDLE_HEIGHT / 2 * s};
    }
}

} // namespace

qnLayerTalkWindow::~qnLayerTalkWindow()
{
    if (!m_ended && m_tutorialListener)
        rt::post([listener = m_tutorialListener] {
            if (listener)
                listener->endTalkForTutorial();
        });
}

bool qnLayerTalkWindow::init()
{
    scheduleUpdate();
    return qnModalLayer::init();
}

void qnLayerTalkWindow::update(float dt)
{
    const bool held = isHoldingTalksFor(*this);
    if (held == isVisible()) {
        if (held)
            setVisible(false);
        else
            reveal();
        return;
    }
    m_pageTime += dt;
}

int qnLayerTalkWindow::getBackButtonPriority() const
{
    return isVisible() ? qnModalLayer::getBackButtonPriority() : NO_BACK_KEY;
}

void qnLayerTalkWindow::setListener(qnLayerTalkWindowListener* listener, int step)
{
    m_listener = listener;
    m_step = step;
}

void qnLayerTalkWindow::createMessage(const std::string& portraitId, const std::string& text, TalkMode mode,
                                      bool withPopIn)
{
    initWindow(withPopIn);
    const rt::Vec2 framePos = createTalkWindow(portraitId, text, mode);
    addButton(*addMenu(*this), "ui/ui_2.png", NEXT_BUTTON, framePos + NEXT_BUTTON_POS * uiScale(),
              [this](int id) { menuCallback(id); });
    if (!isHoldingTalksFor(*this))
        reveal();
}

void qnLayerTalkWindow::createMessage(const std::string& portraitId, const std::vector<std::string>& pages,
                                      TalkMode mode, bool withPopIn)
{
    if (!pages.empty())
        m_pages.assign(pages.begin() + 1, pages.end());
    createMessage(portraitId, pages.empty() ? std::string() : pages.front(), mode, withPopIn);
}

void qnLayerTalkWindow::initWindow(bool withPopIn)
{
    listenToTouches();
    m_withPopIn = withPopIn;
    setVisible(false);
}

void qnLayerTalkWindow::reveal()
{
    setVisible(true);
    // A tap that answered the popup is not one that turns the page.
    m_pageTime = 0;
    if (std::exchange(m_revealed, true))
        return;
    holdOtherTalks();
    if (m_withPopIn)
        popIn();
    else
        endPopupScaleAction();
    if (m_listener)
        m_listener->beginTalk(m_step);
}

rt::Vec2 qnLayerTalkWindow::createTalkWindow(const std::string& portraitId, const std::string& text, TalkMode mode)
{
    qnSprite* frame = makeSprite(FRAME_SPRITE);
    addSprite(*frame, portraitId, {.at = PORTRAIT_POS});
    m_label = addText(*frame, text, TEXT_LOOK, {.at = TEXT_POS});
    qnGame::getInstance()->addReservedRemoveSprite(FRAME_SPRITE);
    qnGame::getInstance()->addReservedRemoveSprite(portraitId);

    const rt::Vec2 framePos = getFramePos(mode, frame->getContentSize().x);
    place(*this, frame, {.at = framePos, .anchor = rt::ANCHOR_BOTTOM_LEFT, .scale = uiScale()});
    return framePos;
}

void qnLayerTalkWindow::menuCallback(int id)
{
    qnLogger::log(LogLevel::Debug, "qnLayerTalkWindow::menuCallback click=%d", id);
    if (m_pageTime < DOUBLE_TAP_SECONDS)
        return;
    playUiSound(UiSound::TAP);
    showReservedMessage();
}

void qnLayerTalkWindow::showReservedMessage()
{
    m_pageTime = 0;
    if (!m_pages.empty()) {
        std::ranges::replace(m_pages.front(), '|', '\n');
        m_label->setString(std::move(m_pages.front()));
        m_pages.pop_front();
        return;
    }

    m_ended = true;
    qnGame::getInstance()->removeKeyboardListenerForBackButton(this);
    if (m_listener)
        m_listener->endTalk(m_step);
    if (m_tutorialListener)
        m_tutorialListener->endTalkForTutorial();
    removeFromParent();
}
