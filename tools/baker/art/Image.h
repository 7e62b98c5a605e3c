#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using cairo_surface_t = struct _cairo_surface;

namespace baker {

/// A rectangle of whole pixels, y down.
struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    static Box between(int left, int top, int right, int bottom) { return {left, top, right - left, bottom - top}; }

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    Box moved(int dx, int dy) const { return {x + dx, y + dy, width, height}; }
    Box grown(int margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
    Box united(const Box& other) const;
    Box clipped(const Box& other) const;
    bool operator==(const Box&) const = default;
};

using Surface = std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>;

/// Premultiplied ARGB pixels, clear to begin with.
class Image {
public:
    Image() = default;
    Image(int width, int height);

    /// Draws the part of some SVG elements that lies in the box.
    static Image render(const std::string& svg, const Box& box);

    /// A box that holds all that some SVG elements draw, with a little to spare.
    static Box measure(const std::string& svg);

    static Image fromPng(const std::string& path);

    int width() const { return m_width; }
    int height() const { return m_height; }
    Box box() const { return {0, 0, m_width, m_height}; }

    /// The smallest box around the pixels that are not clear.
    Box ink() const;
    bool isOpaque() const;

    /// A part of the image; it may reach outside, where all is clear.
    Image cropped(const Box& part) const;

    void paste(const Image& image, int x, int y);

    /// Pastes, and repeats the edge pixels once all round, so that filtering never picks up a neighbour.
    void pasteWithRim(const Image& image, int x, int y);

    /// A cairo surface over these very pixels.
    Surface surface();

    std::string toPng();

    auto operator<=>(const Image&) const = default;

private:
    std::size_t indexOf(int x, int y) const { return static_cast<std::size_t>(y) * m_width + x; }

    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint32_t> m_pixels;
};

} // namespace baker
