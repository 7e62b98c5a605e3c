/*
 * Cuts a rendered drawing down to the picture the game gets, placed relative to its pivot. The
 * constructor settles canvas, pivot and trim from the item's attributes; render then draws the
 * scaled SVG, shifts it to the pivot, trims it and steers clear of the coded pivots. An empty
 * canvas box is the sign that the ink decides the size.
 */
#include "tools/baker/art/Framing.h"

#include <cmath>

namespace baker {
namespace {

int toPixels(double length)
{
    // Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3.
    return static_cast<int>(std::lround(length));
}

Picture renderBox(const std::string& svg, const Box& box)
{
    return {Image::render(svg, box), box.x, box.y};
}

/// Blurs spread beyond what can be measured, so the box grows until the ink stays clear of its edge.
Picture renderAllInk(const std::string& svg)
{
    constexpr int GROWTH = 24;
    constexpr int MOST_TRIES = 4;
    Picture picture = renderBox(svg, Image::measure(svg));
    for (int tries = 1; tries < MOST_TRIES; ++tries) {
        // Uniting with ink that already lies inside changes nothing, and neither does empty ink,
        // so equality means the outermost pixels are clear.
        const Box inside = picture.image.box().grown(-1);
        if (inside.united(picture.image.ink()) == inside)
            break;
        // The margins add up, 24, then 48, then 72 pixels a side, and the last picture is returned
        // without another test.
        picture = renderBox(svg, picture.box().grown(GROWTH * tries));
    }
    return picture;
}

Box mirroredAboutOrigin(const Box& box)
{
    return {-box.right(), -box.bottom(), box.width, box.height};
}

/// The game reads a pivot of -1 or -2 as the middle or the far edge, so such a picture is widened to its pivot.
Box avoidCodedPivots(const Box& box)
{
    const auto avoid = [](int start) { return start == 1 || start == 2 ? 0 : start; };
    return Box::between(avoid(box.x), avoid(box.y), box.right(), box.bottom());
}

} // namespace

Framing::Framing(const Element& item) : m_scale(item.number("scale", 1))
{
    if (item.has("size")) {
        const std::vector<double> size = item.numbers("size", {0, 0});
        m_box = {0, 0, toPixels(size[0]), toPixels(size[1])};
        const std::string word = item.get("pivot");
        if (word == "center" || word == "bottom") {
            m_pivotX = m_box.width / 2;
            m_pivotY = word == "center" ? m_box.height / 2 : m_box.height;
        } else {
            const std::vector<double> pivot = item.numbers("pivot", {0, 0});
            m_pivotX = toPixels(pivot[0]);
            m_pivotY = toPixels(pivot[1]);
        }
    } else if (item.has("pivot")) {
        throw Fault("'pivot' needs 'size'");
    } else {
        const std::vector<double> box = item.numbers("box", {0, 0, 0, 0});
        m_box = {toPixels(box[0]), toPixels(box[1]), toPixels(box[2]), toPixels(box[3])};
    }

    const bool isFixed = item.has("size") || item.has("box");
    // An empty box would make render measure the ink instead, so a fixed size of nothing has to
    // stop here.
    if (isFixed && m_box.isEmpty())
        throw Fault("the picture has no area");
    const std::string trim = item.get("trim", isFixed ? "none" : item.name == "effect" ? "even" : "tight");
    if (trim != "none" && trim != "even" && trim != "tight")
        throw Fault("'trim' is none, even or tight");
    m_trim = trim == "none" ? Trim::None : trim == "even" ? Trim::Even : Trim::Tight;
}

Picture Framing::render(const std::string& svg) const
{
    const std::string scaled = concat("<g transform='scale(", m_scale, ")'>", svg, "</g>");
    Picture picture = m_box.isEmpty() ? renderAllInk(scaled) : renderBox(scaled, m_box);
    picture.x -= m_pivotX;
    picture.y -= m_pivotY;

    Box kept = picture.box();
    if (m_trim != Trim::None) {
        // A drawing without ink still yields a clear picture of 2 by 2 about the pivot, since an
        // image may not have a side of zero.
        const Box ink = picture.image.ink();
        // One clear pixel all round keeps the edge soft when the sprite is turned or scaled.
        kept = (ink.isEmpty() ? Box() : ink.moved(picture.x, picture.y)).grown(1);
        // A box from -41 to -19 gains its mirror image from 19 to 41, so the result runs from -41
        // to 41 with the pivot in the middle.
        if (m_trim == Trim::Even)
            kept = kept.united(mirroredAboutOrigin(kept));
    }
    kept = avoidCodedPivots(kept);
    // The kept box counts from the pivot but the image from its own corner, hence the shift back.
    return {picture.image.cropped(kept.moved(-picture.x, -picture.y)), kept.x, kept.y};
}

std::string Framing::getCollisionRect(const Element& owner) const
{
    const std::vector<double> hit = owner.numbers("hit", {0, 0, 0, 0});
    // `hit` is in units before scaling, unlike `size`, `pivot` and `box`, which are pixels of the
    // result.
    const auto edge = [&](std::size_t i) { return toPixels(hit[i] * m_scale); };
    const Box box = Box::between(edge(0), edge(1), edge(2), edge(3));
    if (box.isEmpty())
        throw Fault("'hit' is left, top, right and bottom, with y down", owner.place);
    return toRectText(box);
}

std::string toRectText(const Box& box)
{
    return concat(box.x, ',', box.y, ',', box.right(), ',', box.bottom());
}

} // namespace baker
