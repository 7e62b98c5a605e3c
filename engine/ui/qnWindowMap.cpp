#include "engine/ui/qnWindowMap.h"

#include "engine/core/qnEngineRoot.h"
#include "engine/core/qnScreen.h"
#include "runtime/scene/Sprite.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Both are multiplied by the UI scale.
constexpr float SMALLEST_SCALE = 0.5f;
constexpr float DRAG_THRESHOLD = 10;

constexpr double PINCH_GAIN = 1.15;
constexpr std::size_t PINCH_FINGERS = 2;

CVector2<float> getWindowCenter()
{
    return qnEngineRoot::getWindowSize() * 0.5f;
}

/// The share of a mark's height that, out of the window, cuts it plainly enough for it to lie under the HUD.
constexpr float PLAINLY_CUT_SHARE = 0.25f;
/// How far, as a share of what the HUD leaves clear, settling may move the map, so that what it was centred on stays
/// well clear of the HUD.
constexpr float MOST_SETTLING_SHARE = 0.25f;
/// How far, as a share of the window's width, settling may step the map sideways where moving it up or down does not
/// clear every mark.
constexpr float MOST_SIDEWAYS_SHARE = 0.05f;
/// Less than this, in window points, hides nothing of a mark: one placed against a picture may cross it by a rounding.
constexpr float MARK_SLIVER = 0.5f;

/// Sweeps that a label makes past the HUD's pictures; each sweep clears it of one more that it was moved under.
constexpr int CLEARING_SWEEPS = 4;

/// Unlike std::clamp it allows for a minimum above the maximum, as with a map that is smaller than the window.
float limit(float value, float minimum, float maximum)
{
    return value > maximum ? maximum : std::max(value, minimum);
}

bool overlap(const rt::Rect& a, const rt::Rect& b)
{
    const rt::Rect both = a.intersection(b);
    return both.size.x > 0 && both.size.y > 0;
}

rt::Rect unite(const rt::Rect& a, const rt::Rect& b)
{
    const rt::Vec2 low = glm::min(a.origin, b.origin);
    return {low, glm::max(a.max(), b.max()) - low};
}

/// What the pictures of a node and of its children cover, in window points.
std::optional<rt::Rect> getShownBox(const rt::Node& node)
{
    if (!node.isVisible())
        return std::nullopt;
    std::optional<rt::Rect> box;
    if (dynamic_cast<const rt::Sprite*>(&node))
        box = node.getWorldBoundingBox();
    for (const rt::Ref<rt::Node>& child : node.getChildren()) {
        const std::optional<rt::Rect> inner = getShownBox(*child);
        if (!inner)
            continue;
        if (!box) {
            box = inner;
            continue;
        }
        box = unite(*box, *inner);
    }
    return box;
}

/// An area painted about a node's position, in points of its parent, in window points.
rt::Rect getPaintedBox(const rt::Node& node, const rt::Rect& painted)
{
    const rt::Node& parent = *node.getParent();
    const rt::Vec2 low = parent.convertToWorldSpace(node.getPosition() + painted.origin);
    const rt::Vec2 high = parent.convertToWorldSpace(node.getPosition() + painted.max());
    return {glm::min(low, high), glm::abs(high - low)};
}

/// How far the map may move one way, in window points: from the least, which may be negative, to the most.
struct Span {
    float least;
    float most;

    float limit(float value) const { return ::limit(value, least, most); }
};

/// Finds the least move of the map that leaves each of its marks clear of the HUD's pictures or plainly cut by the
/// window's edge, or as few of them under the pictures as it can. Boxes are in window points.
class MarkSettler {
public:
    struct Move {
        CVector2<float> shift{0, 0};
        std::ptrdiff_t under = -1; ///< Marks left under the HUD; negative where no move was allowed.
    };

    MarkSettler(std::vector<rt::Rect> boxes, const std::vector<rt::Rect>& hud, float windowHeight)
        : m_boxes(std::move(boxes)), m_hud(hud), m_windowHeight(windowHeight), m_now(findCover({0, 0}))
    {
        // Each way of clearing one mark, of each picture: just clear of it, or plainly out of the window.
        m_shifts.push_back(0);
        for (const rt::Rect& box : m_boxes) {
            const float cut = box.size.y * PLAINLY_CUT_SHARE;
            m_shifts.push_back(m_windowHeight + cut - box.origin.y - box.size.y);
            m_shifts.push_back(-cut - box.origin.y);
            for (const rt::Rect& picture : m_hud) {
                m_shifts.push_back(picture.origin.y - box.max().y);
                m_shifts.push_back(picture.max().y - box.origin.y);
            }
        }
    }

    std::ptrdiff_t countUnderNow() const { return std::ranges::count(m_now.under, true); }

    /// The best move up or down, after a step of so many points sideways. A mark that the view leaves clear, such as
    /// the one that it is centred on, is never moved under the HUD.
    Move settleAcross(float across, const Span& upOrDown) const
    {
        Move best{{across, 0}, -1};
        for (const float shift : m_shifts) {
            const CVector2<float> move{across, upOrDown.limit(shift)};
            const Cover cover = findCover(move);
            bool worse = false;
            for (std::size_t each = 0; each < m_boxes.size(); ++each)
                worse = worse || (cover.under[each] && !m_now.touched[each]);
            const auto count = std::ranges::count(cover.under, true);
            if (!worse && (best.under < 0 || count < best.under ||
                           (count == best.under && std::abs(move.y) < std::abs(best.shift.y))))
                best = {move, count};
        }
        return best;
    }

    /// Tries the steps sideways that take a mark left under the HUD by the best move just past a picture over it.
    Move stepSideways(Move best, const Span& sideways, const Span& upOrDown) const
    {
        const Cover settled = findCover(best.shift);
        for (std::size_t each = 0; each < m_boxes.size(); ++each) {
            if (!settled.under[each])
                continue;
            rt::Rect box = m_boxes[each];
            box.origin += best.shift;
            for (const rt::Rect& picture : m_hud) {
                if (!overlap(picture, box))
                    continue;
                for (const float across : {picture.origin.x - box.max().x, picture.max().x - box.origin.x}) {
                    const Move tried = settleAcross(sideways.limit(across), upOrDown);
                    if (tried.under >= 0 &&
                        (tried.under < best.under ||
                         (tried.under == best.under && std::abs(tried.shift.x) < std::abs(best.shift.x))))
                        best = tried;
                }
            }
        }
        return best;
    }

private:
    /// Of each mark, whether it would lie under the HUD's pictures at all, and whether so while it is not plainly cut.
    struct Cover {
        std::vector<bool> touched;
        std::vector<bool> under;
    };

    Cover findCover(CVector2<float> shift) const
    {
        Cover cover;
        for (rt::Rect box : m_boxes) {
            box.origin += shift;
            const float cut = box.size.y * PLAINLY_CUT_SHARE;
            const bool plainlyCut = box.max().y - m_windowHeight >= cut || -box.origin.y >= cut;
            const bool touched = std::ranges::any_of(m_hud, [&](const rt::Rect& picture) {
                const rt::Rect both = picture.intersection(box);
                return both.size.x > MARK_SLIVER && both.size.y > MARK_SLIVER;
            });
            cover.touched.push_back(touched);
            cover.under.push_back(touched && !plainlyCut);
        }
        return cover;
    }

    std::vector<rt::Rect> m_boxes;
    const std::vector<rt::Rect>& m_hud;
    float m_windowHeight;
    Cover m_now;
    std::vector<float> m_shifts;
};

} // namespace

void qnWindowMap::initMap(rt::Node* content, int zOrder)
{
    setAnchorPoint(rt::ANCHOR_BOTTOM_LEFT);
    content->setAnchorPoint(rt::ANCHOR_BOTTOM_LEFT);
    content->setPosition(0, 0);
    addChild(content, zOrder);
    m_content = content;
    m_mapSize = content->getContentSize();
    setContentSize(m_mapSize);

    m_minScale = SMALLEST_SCALE * g_defaultScale.x;
    if (m_mapSize.x > 0 && m_mapSize.y > 0) {
        const CVector2<float> filling = qnEngineRoot::getWindowSize() / m_mapSize;
        m_minScale = std::max({m_minScale, filling.x, filling.y});
    }
    m_maxScale = std::max(g_defaultScale.x, m_minScale);
    setScale(m_maxScale);
    updateScreenMaxMoveRect();
    setMapPosition({0, 0});
}

void qnWindowMap::setReceiveEvent()
{
    using Touches = std::span<const rt::Touch>;
    addMultiTouchListener({
        .began = [this](Touches touches) { onTouchesBegan(touches); },
        .moved = [this](Touches touches) { onTouchesMoved(touches); },
        .ended = [this](Touches touches) { onTouchesEnded(touches); },
        .cancelled = [this](Touches touches) { forgetTouches(touches); },
    });
}

void qnWindowMap::setMapPosition(CVector2<float> position)
{
    if (m_reportPosition && m_updateData) {
        m_updateData->x = position.x;
        m_updateData->y = position.y;
        m_updateData->changed = true;
    }
    if (m_limitPosition)
        position = {limit(position.x, m_minPosition.x, 0), limit(position.y, m_minPosition.y, 0)};
    setPosition(position);
    placeClearOfHud();
}

void qnWindowMap::setHud(std::vector<rt::Rect> boxes)
{
    const float windowHeight = qnEngineRoot::getWindowSize().y;
    m_hudTop = 0;
    m_hudBottom = 0;
    for (const rt::Rect& box : boxes) {
        if (box.centre().y > getWindowCenter().y)
            m_hudTop = std::max(m_hudTop, windowHeight - box.origin.y);
        else
            m_hudBottom = std::max(m_hudBottom, box.max().y);
    }
    m_hudBoxes = std::move(boxes);
    placeClearOfHud();
}

void qnWindowMap::keepClearOfHud(rt::Node& label)
{
    m_heldLabels.push_back({&label, label.getPosition()});
    placeClearOfHud();
}

void qnWindowMap::placeClearOfHud()
{
    std::erase_if(m_heldLabels, [](const HeldLabel& held) { return !held.node || !held.node->getParent(); });
    const rt::Rect window{{0, 0}, qnEngineRoot::getWindowSize()};
    for (const HeldLabel& held : m_heldLabels) {
        rt::Node& label = *held.node;
        rt::Node& parent = *label.getParent();
        label.setPosition(held.place);
        std::optional<rt::Rect> box = getShownBox(label);
        if (!box || !overlap(*box, window))
            continue;
        float shift = 0;
        for (int sweep = 0; sweep < CLEARING_SWEEPS; ++sweep) {
            const auto under =
                std::ranges::find_if(m_hudBoxes, [&](const rt::Rect& hud) { return overlap(hud, *box); });
            if (under == m_hudBoxes.end())
                break;
            // Away from the edge that the picture hangs from.
            const float step = under->centre().y > getWindowCenter().y ? under->origin.y - box->max().y
                                                                       : under->max().y - box->origin.y;
            box->origin.y += step;
            shift += step;
        }
        if (shift == 0)
            continue;
        const CVector2<float> from = parent.convertToWorldSpace(held.place);
        label.setPosition(parent.convertToNodeSpace(from + CVector2<float>(0, shift)));
    }
}

void qnWindowMap::keepOutFromUnderHud(rt::Node& mark, const std::optional<rt::Rect>& painted)
{
    m_marks.push_back({&mark, painted});
}

void qnWindowMap::settleClearOfHud()
{
    std::erase_if(m_marks, [](const Mark& mark) { return !mark.node || !mark.node->getParent(); });
    const CVector2<float> window = qnEngineRoot::getWindowSize();
    std::vector<rt::Rect> boxes;
    for (const Mark& mark : m_marks) {
        std::optional<rt::Rect> box = getShownBox(*mark.node);
        if (box && mark.painted)
            box = unite(*box, getPaintedBox(*mark.node, *mark.painted));
        if (box)
            boxes.push_back(*box);
    }
    const MarkSettler settler(std::move(boxes), m_hudBoxes, window.y);

    const float most = (window.y - m_hudTop - m_hudBottom) * MOST_SETTLING_SHARE;
    const Span upOrDown{std::max(m_minPosition.y - getPosition().y, -most), std::min(-getPosition().y, most)};
    MarkSettler::Move best = settler.settleAcross(0, upOrDown);
    if (best.under < 0)
        best = {{0, 0}, settler.countUnderNow()};
    // Where no move up or down clears them all, a short step sideways may take a mark past the picture over it.
    if (best.under > 0) {
        const float farthest = window.x * MOST_SIDEWAYS_SHARE;
        const Span sideways{std::max(m_minPosition.x - getPosition().x, -farthest),
                            std::min(-getPosition().x, farthest)};
        best = settler.stepSideways(best, sideways, upOrDown);
    }
    if (best.shift != CVector2<float>(0, 0))
        setMapPosition(getPosition() + best.shift);
}

void qnWindowMap::centerMap(CVector2<float> mapPosition)
{
    setMapPosition(getClearCenter() - mapPosition * getScale());
}

void qnWindowMap::centerMapOn(const rt::Node& drawn)
{
    if (const std::optional<rt::Rect> box = getShownBox(drawn))
        centerMap(getMapPosByScreenPos(box->centre()));
}

void qnWindowMap::bringClearOfHud(qnRect<float> mapArea)
{
    const float bottom = getScreenPosByMapPos({mapArea.x1, mapArea.y1}).y;
    const float top = getScreenPosByMapPos({mapArea.x2, mapArea.y2}).y;
    const float clearTop = qnEngineRoot::getWindowSize().y - m_hudTop;
    float shift = 0;
    if (top > clearTop)
        shift = clearTop - top;
    else if (bottom < m_hudBottom)
        shift = m_hudBottom - bottom;
    if (shift != 0)
        setMapPosition(getPosition() + CVector2<float>(0, shift));
}

CVector2<float> qnWindowMap::getClearCenter() const
{
    return {getWindowCenter().x, (m_hudBottom + qnEngineRoot::getWindowSize().y - m_hudTop) / 2};
}

void qnWindowMap::setScale(float scale)
{
    if (m_updateData) {
        m_updateData->scale = scale;
        m_updateData->changed = true;
    }
    Layer::setScale(scale);
    placeClearOfHud();
}

void qnWindowMap::updateScreenMaxMoveRect()
{
    m_minPosition = qnEngineRoot::getWindowSize() - m_mapSize * getScale();
}

void qnWindowMap::onTouchesBegan(std::span<const rt::Touch> touches)
{
    m_dragDistance = 0;
    for (const rt::Touch& touch : touches)
        m_fingers.try_emplace(touch.id, getMapPosByTouch(touch));
    if (m_fingers.size() == PINCH_FINGERS)
        beginPinch();
    m_touchUsed = false;
    m_touchBegan = true;
}

void qnWindowMap::onTouchesMoved(std::span<const rt::Touch> touches)
{
    for (const rt::Touch& touch : touches) {
        if (const auto finger = m_fingers.find(touch.id); finger != m_fingers.end())
            finger->second = getMapPosByTouch(touch);
    }
    if (m_pinch && m_fingers.size() == PINCH_FINGERS) {
        continuePinch();
        return;
    }
    if (touches.size() != 1)
        return;
    if (!m_pinch)
        drag(touches.front().delta());
    if (m_touchBegan)
        onMoved(getMapPosByTouch(touches.front()));
}

void qnWindowMap::onTouchesEnded(std::span<const rt::Touch> touches)
{
    const bool clicked = !m_touchUsed && touches.size() == 1 && m_touchBegan;
    forgetTouches(touches);
    if (clicked)
        onClicked(getMapPosByTouch(touches.front()));
}

void qnWindowMap::forgetTouches(std::span<const rt::Touch> touches)
{
    for (const rt::Touch& touch : touches)
        m_fingers.erase(touch.id);
    m_pinch.reset();
    m_touchBegan = false;
}

void qnWindowMap::drag(CVector2<float> movement)
{
    m_dragDistance += glm::length(movement);
    if (m_dragDistance <= DRAG_THRESHOLD * g_defaultScale.x)
        return;
    setMapPosition(getPosition() + movement);
    m_touchUsed = true;
}

void qnWindowMap::beginPinch()
{
    const CVector2<float> center = (m_fingers.begin()->second + m_fingers.rbegin()->second) * 0.5f;
    m_pinch = Pinch{center, getScreenPosByMapPos(center) - getWindowCenter(), getFingerDistance(), 1};
}

void qnWindowMap::continuePinch()
{
    const float distance = getFingerDistance();
    m_pinch->distanceSum += distance;
    ++m_pinch->samples;
    const float average = m_pinch->distanceSum / static_cast<float>(m_pinch->samples);
    const double factor = average > 0 ? (distance / average - 1) * PINCH_GAIN + 1 : 1;
    const float scale = limit(static_cast<float>(getScale() * factor), m_minScale, m_maxScale);

    m_touchUsed = true;
    setScale(scale);
    updateScreenMaxMoveRect();
    setMapPosition(m_pinch->offset + getWindowCenter() - m_pinch->center * scale);
}

float qnWindowMap::getFingerDistance() const
{
    return glm::distance(m_fingers.begin()->second, m_fingers.rbegin()->second);
}
