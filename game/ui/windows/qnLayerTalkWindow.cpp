#include "game/ui/windows/qnLayerTalkWindow.h"

#include "engine/core/qnLogger.h"
#include "game/data/hub/qnGame.h"
#include "game/ui/Layout.h"
#include "game/ui/Sounds.h"
#include "runtime/core/Post.h"

#include <glm/common.hpp>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

constexpr const char* FRAME_SPRITE = "ui/ui_1";
constexpr float PORTRAIT_ROOM = 100; ///< A centred box moves right by this, since the portrait hangs off its left.
constexpr float BOTTOM_MARGIN = 10;
/// Clear of the battle's skill cards, 159 high, and of the portrait, which reaches 12 below the box.
constexpr float OVER_BUTTONS_BOTTOM = 175;
constexpr float LEFT_MARGIN = 260;
constexpr float MIDDLE_HEIGHT = 335;
/// At the top the box is drawn this much smaller, which leaves a margin between it and what stands below it, such as
/// the ring of the castle's parts.
constexpr float TOP_SCALE = 0.9f;

// In the frame.
constexpr rt::Vec2 PORTRAIT_POS{0, -10};
constexpr rt::Vec2 TEXT_POS{56, 126};
constexpr TextLook TEXT_LOOK{.size = 24, .box = {535, 128}, .color = COLOR_BLACK};
constexpr rt::Vec2 NEXT_BUTTON_POS{593, 83};

constexpr const char* NEXT_BUTTON_FILE = "ui/ui_2.png";
constexpr int NEXT_BUTTON = 0;
constexpr float DOUBLE_TAP_SECONDS = 0.1f;
constexpr int NO_BACK_KEY = -1;

/// The placements that a box which keeps something in view may take, in the order in which they are liked.
constexpr TalkMode CLEAR_PLACEMENTS[] = {TalkMode::Bottom, TalkMode::OverButtons, TalkMode::Middle, TalkMode::Top};
/// How long a box waits for what it is to keep in view, after which it takes what it finds.
constexpr float SIGHT_WAIT_SECONDS = 10;

float getFrameScale(TalkMode mode)
{
    return mode == TalkMode::Top ? uiScale() * TOP_SCALE : uiScale();
}

/// The portrait hangs off the left of the box by the overhang; at the top the two are centred together.
rt::Vec2 getFramePos(TalkMode mode, rt::Vec2 frameSize, float portraitOverhang)
{
    const float s = getFrameScale(mode);
    if (mode == TalkMode::BottomLeft)
        return {LEFT_MARGIN * s + g_safeAreaOrigin.x, BOTTOM_MARGIN * s};
    if (mode == TalkMode::Top)
        return {windowCentre().x + (portraitOverhang - frameSize.x) / 2 * s, windowSize().y - frameSize.y * s};
    const float x = windowCentre().x + (PORTRAIT_ROOM - frameSize.x / 2) * s;
    switch (mode) {
    case TalkMode::Bottom:
        return {x, BOTTOM_MARGIN * s};
    case TalkMode::OverButtons:
        return {x, OVER_BUTTONS_BOTTOM * s};
    default:
        return {x, windowCentre().y - MIDDLE_HEIGHT / 2 * s};
    }
}

float getArea(const rt::Rect& rect)
{
    return rect.size.x * rect.size.y;
}

rt::Rect unite(const rt::Rect& a, const rt::Rect& b)
{
    if (getArea(a) <= 0)
        return b;
    if (getArea(b) <= 0)
        return a;
    const rt::Vec2 origin = glm::min(a.origin, b.origin);
    return {origin, glm::max(a.max(), b.max()) - origin};
}

/// What shows of the node and of all that it holds, in window points.
rt::Rect getShownBox(const rt::Node& node)
{
    rt::Rect box = getArea({{}, node.getContentSize()}) > 0 ? node.getWorldBoundingBox() : rt::Rect{};
    for (const rt::Ref<rt::Node>& child : node.getChildren()) {
        if (child->isVisible())
            box = unite(box, getShownBox(*child));
    }
    return box;
}

/// Adds the boxes of the visible nodes under this one that bear the name, and counts them. One beyond the window's
/// edges counts, with no box to keep clear.
int findNamed(const rt::Node& node, const std::string& name, std::vector<rt::Rect>& boxes)
{
    if (!node.isVisible())
        return 0;
    if (node.getName() == name) {
        const rt::Rect box = getShownBox(node).intersection({{}, windowSize()});
        if (getArea(box) > 0)
            boxes.push_back(box);
        return 1;
    }
    int found = 0;
    for (const rt::Ref<rt::Node>& child : node.getChildren())
        found += findNamed(*child, name, boxes);
    return found;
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
    if (isHoldingTalksFor(*this)) {
        setVisible(false);
        return;
    }
    if (!isVisible()) {
        prepare();
        if (m_revealed || findPlacement(dt))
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
    createTalkWindow(portraitId, text);
    setPlacement(mode);
    if (!isHoldingTalksFor(*this) && m_sights.empty()) {
        prepare();
        reveal();
    }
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
    // Also while it waits to show, or the notices would show for a few frames and hide again.
    holdNotices();
    listenToTouches();
    m_withPopIn = withPopIn;
    setVisible(false);
}

void qnLayerTalkWindow::prepare()
{
    if (!std::exchange(m_prepared, true) && m_listener)
        m_listener->prepareTalk(m_step);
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

void qnLayerTalkWindow::createTalkWindow(const std::string& portraitId, const std::string& text)
{
    qnSprite* frame = makeSprite(FRAME_SPRITE);
    m_frame = frame;
    if (!portraitId.empty())
        m_portrait = addSprite(*frame, portraitId, {.at = PORTRAIT_POS});
    m_label = addText(*frame, text, TEXT_LOOK, {.at = TEXT_POS});
    qnGame::getInstance()->addReservedRemoveSprite(FRAME_SPRITE);
    qnGame::getInstance()->addReservedRemoveSprite(portraitId);
    place(*this, frame, {.anchor = rt::ANCHOR_BOTTOM_LEFT, .scale = uiScale()});
}

void qnLayerTalkWindow::setPlacement(TalkMode mode)
{
    const float scale = getFrameScale(mode);
    m_frame->setScale(scale);
    const rt::Vec2 frameSize = m_frame->getContentSize();
    float overhang = 0;
    if (m_portrait) {
        m_portrait->setScale(1);
        m_portrait->setPosition(PORTRAIT_POS);
        if (mode == TalkMode::Top) {
            // Over the box there is no room for its head, so it is as tall as the box, cut where the box ends below,
            // and stands as far over the box's edge as it does lower down.
            const rt::Rect full = getBoxInFrame(*m_portrait);
            const float shrink = frameSize.y / full.size.y;
            m_portrait->setScale(shrink);
            const rt::Rect shrunk = getBoxInFrame(*m_portrait);
            const rt::Vec2 wanted{full.max().x * shrink - shrunk.size.x, 0};
            m_portrait->setPosition(PORTRAIT_POS + wanted - shrunk.origin);
            overhang = std::max(shrunk.size.x - full.max().x * shrink, 0.0f);
        }
    }
    const rt::Vec2 framePos = getFramePos(mode, frameSize, overhang);
    m_frame->setPosition(framePos);

    if (m_menu)
        m_menu->removeFromParent();
    rt::Menu* menu = addMenu(*this);
    m_menu = menu;
    qnMenuItemSprite* next = addButton(*menu, NEXT_BUTTON_FILE, NEXT_BUTTON, framePos + NEXT_BUTTON_POS * scale,
                                       [this](int id) { menuCallback(id); });
    next->setScale(scale);
}

rt::Rect qnLayerTalkWindow::getBoxInFrame(const rt::Node& node) const
{
    return m_frame->getTransformToWorld().inverse().apply(getShownBox(node));
}

std::array<rt::Rect, 2> qnLayerTalkWindow::getCover(TalkMode mode)
{
    setPlacement(mode);
    // An animated portrait is as large as its frames.
    const rt::Rect frame = m_frame->getWorldBoundingBox();
    return {frame, m_portrait ? getShownBox(*m_portrait) : frame};
}

bool qnLayerTalkWindow::findPlacement(float dt)
{
    const rt::Node* root = this;
    while (root->getParent())
        root = root->getParent();
    std::vector<rt::Rect> boxes;
    bool complete = true;
    for (const Sight sight : m_sights)
        complete = findNamed(*root, getSightName(sight), boxes) > 0 && complete;

    m_sightWait += dt;
    const bool still = complete && boxes == m_lastSightBoxes;
    m_lastSightBoxes = boxes;
    if (!still && m_sightWait < SIGHT_WAIT_SECONDS)
        return false;
    setPlacement(pickPlacement(boxes));
    return true;
}

TalkMode qnLayerTalkWindow::pickPlacement(const std::vector<rt::Rect>& sights)
{
    TalkMode best = CLEAR_PLACEMENTS[0];
    float leastCovered = std::numeric_limits<float>::max();
    for (const TalkMode mode : CLEAR_PLACEMENTS) {
        const std::array<rt::Rect, 2> cover = getCover(mode);
        float covered = 0;
        for (const rt::Rect& sight : sights) {
            for (const rt::Rect& part : cover)
                covered += getArea(part.intersection(sight));
        }
        if (covered < leastCovered) {
            best = mode;
            leastCovered = covered;
        }
        if (covered <= 0)
            break;
    }
    return best;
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
