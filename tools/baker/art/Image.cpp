/*
 * Turns SVG text into pixels through librsvg and cairo, and measures, cuts, joins and encodes the
 * result. Drawing and encoding both go through a cairo surface laid over the image's own pixel
 * vector, so nothing is copied between the two. Sizes are checked in the constructor, which
 * rendering and cropping pass through, while the box arithmetic lets empty boxes through for its
 * callers to test.
 */
#include "tools/baker/art/Image.h"

#include "tools/baker/support/Fault.h"
#include "tools/baker/support/Text.h"

#include <librsvg/rsvg.h>

#include <cmath>

namespace baker {
namespace {

constexpr int MAX_SIDE = 16384;
constexpr int ALPHA_SHIFT = 24;
constexpr std::uint32_t OPAQUE = 0xff;

using Document = std::unique_ptr<RsvgHandle, void (*)(gpointer)>;

Document load(const std::string& svg, const Box& box)
{
    // The translation brings the box's corner to 0, 0: for a box at 100, 50 the drawing moves by
    // -100, -50. Callers pass bare elements, which inherit the stroke and font settings given
    // here.
    const std::string text =
        concat("<svg xmlns='http://www.w3.org/2000/svg' width='", box.width, "' height='", box.height,
               "' stroke-linejoin='round' stroke-linecap='round' font-family='NanumGothic' font-weight='bold'>",
               "<g transform='translate(", -box.x, ' ', -box.y, ")'>", svg, "</g></svg>");
    g_autoptr(GError) error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error);
    if (!handle)
        throw Fault(error->message);
    return {handle, g_object_unref};
}

RsvgRectangle viewportOf(const Box& box)
{
    return {0, 0, static_cast<double>(box.width), static_cast<double>(box.height)};
}

} // namespace

Box Box::united(const Box& other) const
{
    // An empty box must not count, or its corner at 0, 0 would stretch the union to the origin.
    // ink() relies on this when it starts from an empty box.
    if (isEmpty() || other.isEmpty())
        return isEmpty() ? other : *this;
    return between(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                   std::max(bottom(), other.bottom()));
}

Box Box::clipped(const Box& other) const
{
    // Boxes that do not meet give a negative size, which isEmpty reports: 0 to 10 against 20 to 30
    // gives a width of -10.
    return between(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                   std::min(bottom(), other.bottom()));
}

Image::Image(int width, int height) : m_width(width), m_height(height)
{
    // This comes before the resize, so a negative or huge side never reaches the allocation.
    if (width <= 0 || height <= 0 || width > MAX_SIDE || height > MAX_SIDE)
        throw Fault(concat("a picture cannot be ", width, " by ", height, " pixels"));
    m_pixels.resize(indexOf(0, height));
}

Image Image::render(const std::string& svg, const Box& box)
{
    // Declared before the surface, so that the pixels outlive the surface that points at them.
    Image image(box.width, box.height);
    const Document document = load(svg, box);
    const RsvgRectangle viewport = viewportOf(box);
    const Surface target = image.surface();
    const std::unique_ptr<cairo_t, void (*)(cairo_t*)> context(cairo_create(target.get()), cairo_destroy);
    g_autoptr(GError) error = nullptr;
    if (!rsvg_handle_render_document(document.get(), context.get(), &viewport, &error))
        throw Fault(error->message);
    // Cairo may hold back drawing until a flush, and the pixels are read directly from here on.
    cairo_surface_flush(target.get());
    return image;
}

Box Image::measure(const std::string& svg)
{
    constexpr int SPARE = 3;
    // The room sits at the origin, so load does not shift the drawing and the measured numbers are
    // the drawing's own coordinates.
    constexpr Box ROOM{0, 0, 1, 1};
    const RsvgRectangle viewport = viewportOf(ROOM);
    RsvgRectangle ink{};
    g_autoptr(GError) error = nullptr;
    if (!rsvg_handle_get_geometry_for_layer(load(svg, ROOM).get(), nullptr, &viewport, &ink, nullptr, &error))
        throw Fault(error->message);
    // Clamping keeps the conversion to int in range. Truncation can lose almost two pixels at the
    // far edge, as x 10.7 and width 20.7 end at 31.4 but give 30; SPARE makes up for that. A width
    // clamped to 16384 grows to 16390, which the constructor refuses.
    const auto pixel = [](double value) { return static_cast<int>(std::clamp<double>(value, -MAX_SIDE, MAX_SIDE)); };
    return Box{pixel(ink.x), pixel(ink.y), pixel(ink.width), pixel(ink.height)}.grown(SPARE);
}

Image Image::fromPng(const std::string& path)
{
    const Surface png(cairo_image_surface_create_from_png(path.c_str()), cairo_surface_destroy);
    // Cairo reports a failed read through the status of the surface it returns, not through a null
    // pointer.
    if (cairo_surface_status(png.get()) != CAIRO_STATUS_SUCCESS)
        throw Fault("cannot read " + path);
    Image image(cairo_image_surface_get_width(png.get()), cairo_image_surface_get_height(png.get()));
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(png.get()));
    std::copy_n(pixels, image.m_pixels.size(), image.m_pixels.begin());
    return image;
}

Box Image::ink() const
{
    Box bounds;
    for (int y = 0; y < m_height; ++y) {
        // Each row is narrowed from both ends, and a row of clear pixels adds nothing. Comparing
        // the whole pixel with 0 is enough, because premultiplied colour is 0 wherever alpha is.
        int left = 0;
        int right = m_width;
        while (left < right && m_pixels[indexOf(left, y)] == 0)
            ++left;
        while (left < right && m_pixels[indexOf(right - 1, y)] == 0)
            --right;
        if (left < right)
            bounds = bounds.united(Box::between(left, y, right, y + 1));
    }
    return bounds;
}

bool Image::isOpaque() const
{
    return std::ranges::all_of(m_pixels, [](std::uint32_t pixel) { return pixel >> ALPHA_SHIFT == OPAQUE; });
}

Image Image::cropped(const Box& part) const
{
    Image image(part.width, part.height);
    // The negated corner brings the part to 0, 0. A part at -1, -1 of 4 by 4 puts a 2 by 2 image
    // at 1, 1 with a clear border.
    image.paste(*this, -part.x, -part.y);
    return image;
}

void Image::paste(const Image& image, int x, int y)
{
    // Pixels are overwritten, alpha included, not blended. The width test in the loop matters when
    // the images do not meet side by side, as the indices would then lie outside the rows; a
    // negative height ends the loop by itself.
    const Box shared = image.box().moved(x, y).clipped(box());
    for (int row = shared.y; row < shared.bottom() && shared.width > 0; ++row)
        std::copy_n(&image.m_pixels[image.indexOf(shared.x - x, row - y)], shared.width,
                    &m_pixels[indexOf(shared.x, row)]);
}

void Image::pasteWithRim(const Image& image, int x, int y)
{
    // Nothing is clipped here, so the caller must leave one free pixel round the target. Row -1
    // and column -1 repeat the first row and column, and those past the end repeat the last.
    for (int row = -1; row <= image.m_height; ++row) {
        const int sourceRow = std::clamp(row, 0, image.m_height - 1);
        for (int column = -1; column <= image.m_width; ++column)
            m_pixels[indexOf(x + column, y + row)] =
                image.m_pixels[image.indexOf(std::clamp(column, 0, image.m_width - 1), sourceRow)];
    }
}

Surface Image::surface()
{
    // The surface borrows the vector's memory, so the image must outlive it and must not be
    // resized meanwhile.
    return {cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(m_pixels.data()), CAIRO_FORMAT_ARGB32,
                                                m_width, m_height, m_width * static_cast<int>(sizeof(std::uint32_t))),
            cairo_surface_destroy};
}

std::string Image::toPng()
{
    std::string png;
    // Cairo takes a plain function pointer, so the lambda captures nothing and gets the string
    // through the closure argument. It is called once for each chunk of the encoded file.
    const auto append = [](void* bytes, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(bytes)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(surface().get(), append, &png) != CAIRO_STATUS_SUCCESS)
        throw Fault("cannot encode a picture");
    return png;
}

} // namespace baker
