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

void qnWindowMap::keepOutFromUnderHud(rt::Node& mark, std::optional<rt::Rect> painted)
{
    m_marks.push_back({&mark, painted});
}

void qnWindowMap::settleClearOfHud()
{
    std::erase_if(m_marks, [](const Mark& mark) { return !mark.node || !mark.node->getParent(); });
    const float windowHeight = qnEngineRoot::getWindowSize().y;
    std::vector<rt::Rect> boxes;
    for (const Mark& mark : m_marks) {
        std::optional<rt::Rect> box = getShownBox(*mark.node);
        if (box && mark.painted)
            box = unite(*box, getPaintedBox(*mark.node, *mark.painted));
        if (box)
            boxes.push_back(*box);
    }
    // Of each mark, whether it would lie under the HUD's pictures at all, and whether so while it is not plainly cut.
    struct Cover {
        std::vector<bool> touched;
        std::vector<bool> under;
    };
    const auto findCover = [&](CVector2<float> shift) {
        Cover cover;
        for (rt::Rect box : boxes) {
            box.origin += shift;
            const float cut = box.size.y * PLAINLY_CUT_SHARE;
            const bool plainlyCut = box.max().y - windowHeight >= cut || -box.origin.y >= cut;
            const bool touched = std::ranges::any_of(m_hudBoxes, [&](const rt::Rect& hud) {
                const rt::Rect both = hud.intersection(box);
                return both.size.x > MARK_SLIVER && both.size.y > MARK_SLIVER;
            });
            cover.touched.push_back(touched);
            cover.under.push_back(touched && !plainlyCut);
        }
        return cover;
    };
    // Each way of clearing one mark, of each picture: just clear of it, or plainly out of the window.
    const float most = (windowHeight - m_hudTop - m_hudBottom) * MOST_SETTLING_SHARE;
    const float lowest = std::max(m_minPosition.y - getPosition().y, -most);
    const float highest = std::min(-getPosition().y, most);
    std::vector<float> shifts{0};
    for (const rt::Rect& box : boxes) {
        const float cut = box.size.y * PLAINLY_CUT_SHARE;
        shifts.push_back(windowHeight + cut - box.origin.y - box.size.y);
        shifts.push_back(-cut - box.origin.y);
        for (const rt::Rect& hud : m_hudBoxes) {
            shifts.push_back(hud.origin.y - box.max().y);
            shifts.push_back(hud.max().y - box.origin.y);
        }
    }
    // A mark that the view leaves clear, such as the one that it is centred on, is never moved under the HUD.
    const Cover now = findCover({0, 0});
    struct Settling {
        CVector2<float> shift{0, 0};
        std::ptrdiff_t under = 0;
    };
    const auto settleAcross = [&](float across) {
        Settling best{{across, 0}, -1};
        for (float shift : shifts) {
            const CVector2<float> move{across, limit(shift, lowest, highest)};
            const Cover cover = findCover(move);
            bool worse = false;
            for (std::size_t each = 0; each < boxes.size(); ++each)
                worse = worse || (cover.under[each] && !now.touched[each]);
            const auto count = std::ranges::count(cover.under, true);
            if (!worse && (best.under < 0 || count < best.under ||
                           (count == best.under && std::abs(move.y) < std::abs(best.shift.y))))
                best = {move, count};
        }
        return best;
    };
    Settling best = settleAcross(0);
    if (best.under < 0)
        best = {{0, 0}, std::ranges::count(now.under, true)};
    // Where no move up or down clears them all, a short step sideways may take a mark past the picture over it.
    if (best.under > 0) {
        const float windowWidth = qnEngineRoot::getWindowSize().x;
        const float farthest = windowWidth * MOST_SIDEWAYS_SHARE;
        const float leftmost = std::max(m_minPosition.x - getPosition().x, -farthest);
        const float rightmost = std::min(-getPosition().x, farthest);
        const Cover settled = findCover(best.shift);
        for (std::size_t each = 0; each < boxes.size(); ++each) {
            if (!settled.under[each])
                continue;
            rt::Rect box = boxes[each];
            box.origin += best.shift;
            for (const rt::Rect& hud : m_hudBoxes) {
                if (!overlap(hud, box))
                    continue;
                for (const float across : {hud.origin.x - box.max().x, hud.max().x - box.origin.x}) {
                    const Settling tried = settleAcross(limit(across, leftmost, rightmost));
                    if (tried.under >= 0 &&
                        (tried.under < best.under ||
                         (tried.under == best.under && std::abs(tried.shift.x) < std::abs(best.shift.x))))
                        best = tried;
                }
            }
        }
    }
    if (best.shift != CVector2<float>(0, 0))
        setMapPosition(getPosition() + best.shift);
}

void qnWindowMap::centerMap(CVector2<float> mapPosition)
{
    setMapPosition(getClearCenter() - mapPosition * getScale());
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
