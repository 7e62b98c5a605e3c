/*
 * Draws text either as one texture rasterised from laid-out TrueType runs or as a row of cells cut
 * from a picture. For the first kind, changes to text, style or box go through editRuns(), which
 * drops the layout and marks the raster stale; the layout is rebuilt when next measured, the
 * raster when next drawn. The raster is made in screen pixels and scaled back to node units.
 * Letter colour is baked into it, while opacity is applied at each draw.
 */
#include "runtime/text/Label.h"

#include "runtime/Director.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/Texture.h"
#include "runtime/text/TextRaster.h"

#include <glm/common.hpp>

#include <algorithm>

namespace rt {
namespace {

/// Pixels; every GL takes a texture of this size, margins included.
constexpr float MAX_RASTER_SIDE = 2000;

// Relies on the order of the enumerators: Left and Top give 0, Centre 0.5, Right and Bottom 1.
template <class Align>
float shareOf(Align alignment)
{
    return static_cast<float>(alignment) / 2;
}

bool isSameScale(float a, float b)
{
    constexpr float TOLERANCE = 0.001f;
    return std::abs(a - b) <= TOLERANCE * a;
}

// Leaves the opacity out, so that a fade needs no new raster.
Color opaque(Color color)
{
    return {color.r, color.g, color.b};
}

} // namespace

std::string TextBlock::getString() const
{
    std::string text;
    for (const TextRun& run : m_runs)
        text += run.text;
    return text;
}

void TextBlock::setDimensions(Vec2 box)
{
    m_box = box;
    editRuns();
}

void TextBlock::setAlignment(HAlign horizontal, VAlign vertical)
{
    m_horizontal = horizontal;
    m_vertical = vertical;
    editRuns();
}

Vec2 TextBlock::getContentSize() const
{
    return {m_box.x > 0 ? m_box.x : getTextSize().x, m_box.y > 0 ? m_box.y : getTextSize().y};
}

// The vertical share is turned round because y runs up. A text of 60 by 20 in a box of 100 by 50,
// centred and at the top, starts at (20, 30). If the text is taller than the box, the spare height
// is negative and a top-aligned text hangs below it.
Rect TextBlock::getTextBounds() const
{
    const Vec2 spare = getContentSize() - getTextSize();
    return {spare * Vec2{shareOf(m_horizontal), 1 - shareOf(m_vertical)}, getTextSize()};
}

// Make the change before anything measures or draws the text again: a reference kept beyond that
// would alter the runs behind a cached layout.
std::vector<TextRun>& TextBlock::editRuns()
{
    m_layout.reset();
    m_rasterScale = 0;
    return m_runs;
}

const TextLayout& TextBlock::layout() const
{
    if (!m_layout)
        m_layout = TextLayout::of(m_runs, m_box.x);
    return *m_layout;
}

bool TextBlock::needsRaster(float pixelsPerUnit) const
{
    // A scale of 0 means that there is no valid raster.
    if (m_rasterScale == 0 || m_rasterColor != opaque(getColor()))
        return true;
    // While it grows or shrinks from frame to frame, the picture that it has is stretched.
    const bool isZooming =
        m_lastDrawnFrame + 1 == director().frameCount() && !isSameScale(m_lastDrawnScale, pixelsPerUnit);
    constexpr float MAX_STRETCH = 1.5f;
    // A raster made at scale 2 serves a zoom until the scale passes 3, and serves any shrinking.
    // The first frame on which the scale holds still makes a sharp one.
    return isZooming ? pixelsPerUnit > m_rasterScale * MAX_STRETCH : !isSameScale(m_rasterScale, pixelsPerUnit);
}

void TextBlock::draw(Renderer& renderer, const Transform& toWorld)
{
    const Vec2 size = getTextSize();
    const float pixelsPerPoint = renderer.pixelsPerPoint();
    const float onScreen = std::max(glm::length(toWorld.xAxis), glm::length(toWorld.yAxis)) * pixelsPerPoint;
    // The negated comparison also turns back a scale that is not a number.
    if (size.x <= 0 || getOpacity() == 0 || !(onScreen > 0))
        return;

    // A text 1000 points wide at 3 pixels a point would need 3000 pixels, so it is rasterised at 2
    // and stretched.
    const float scale = std::min(onScreen, MAX_RASTER_SIDE / std::max(size.x, size.y));
    if (needsRaster(scale)) {
        TextRaster raster = TextRaster::of(layout(), paintedRuns(), shareOf(m_horizontal), scale);
        m_raster = make<Texture>(std::move(raster.image));
        m_rasterMargin = raster.margin;
        m_rasterScale = scale;
        m_rasterColor = opaque(getColor());
    }
    m_lastDrawnScale = scale;
    m_lastDrawnFrame = director().frameCount();

    const Rect bounds = getTextBounds();
    const Vec2 extent = m_raster->size() / m_rasterScale;
    const Vec2 margin = m_rasterMargin / m_rasterScale;
    // The bottom-left corner of the picture. The margin counts from the top, so go up by it from
    // the text's top edge, then down the whole height: 20 + 2 - 24 = -2.
    const Vec2 corner{bounds.origin.x - margin.x, bounds.max().y + margin.y - extent.y};
    // On whole pixels, where the letters are sharp.
    Transform placed = toWorld;
    placed.origin = glm::round(toWorld.apply(corner) * pixelsPerPoint) / pixelsPerPoint;
    renderer.addBox(materialOf(m_raster), placed, {{}, extent}, {.a = getColor().a}, {0, 1}, {1, 0});
}

// Puts in the one run that the other methods reach with front(); it must stay there.
Label::Label(std::string text, std::string font, float size, Vec2 box, HAlign horizontal, VAlign vertical)
{
    Node::setAnchorPoint(ANCHOR_CENTRE);
    editRuns().push_back({std::move(text), {.font = std::move(font), .size = size}});
    setDimensions(box);
    setAlignment(horizontal, vertical);
}

// Setting the same text again keeps the layout and the raster.
void Label::setString(std::string text)
{
    if (text != runs().front().text)
        editRuns().front().text = std::move(text);
}

void Label::enableOutline(Color color, float width)
{
    TextStyle& style = editRuns().front().style;
    style.outlineColor = color;
    style.outlineWidth = width;
}

void Label::enableShadow(Color color, Vec2 offset)
{
    TextStyle& style = editRuns().front().style;
    style.shadowColor = color;
    style.shadowOffset = offset;
}

// The node's colour replaces that of the run here, after layout, so a new colour costs a raster
// but no new line breaks.
std::vector<TextRun> Label::paintedRuns() const
{
    std::vector<TextRun> painted = runs();
    painted.front().style.color = opaque(getColor());
    return painted;
}

AtlasLabel::AtlasLabel(std::string text, const std::string& file, Vec2 cellSize, char firstCharacter)
    : m_texture(director().textures().load(file)), m_cell(cellSize), m_first(firstCharacter)
{
    Node::setAnchorPoint(ANCHOR_CENTRE);
    setString(std::move(text));
}

// Each byte takes one cell of width, whether or not the picture has a cell for it.
void AtlasLabel::setString(std::string text)
{
    m_text = std::move(text);
    setContentSize(m_cell * Vec2{m_text.size(), 1});
}

void AtlasLabel::draw(Renderer& renderer, const Transform& toWorld)
{
    if (!m_texture || m_cell.x < 1 || m_cell.y < 1)
        return;
    // Cells cut off by the picture's edge do not count. With 16 by 32 cells, a picture of 160 by
    // 64 has a grid of 10 by 2; if the first character is '0', then '<' has index 12 and lies in
    // column 2 of row 1.
    const glm::ivec2 grid(m_texture->size() / m_cell);
    const Vec2 step = m_cell / m_texture->size();
    for (std::size_t place = 0; place < m_text.size(); ++place) {
        const int index = m_text[place] - m_first;
        // Also guards the division below: a grid with no columns has no valid index.
        if (index < 0 || index >= grid.x * grid.y)
            continue;
        const Vec2 cell(glm::ivec2{index % grid.x, index / grid.x});
        renderer.addBox(materialOf(m_texture), toWorld, {m_cell * Vec2{place, 0}, m_cell}, getColor(),
                        (cell + Vec2{0, 1}) * step, (cell + Vec2{1, 0}) * step);
    }
}

} // namespace rt
