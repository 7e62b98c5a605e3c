/*
 * Turns picture files into premultiplied RGBA pixels and writes such pixels out as PNG. Loading
 * reads the bytes, decodes them into an SDL surface and copies that row by row; a file that is
 * absent and one that cannot be decoded end in the same report and an empty optional.
 */
#include "runtime/render/Image.h"

#include "runtime/Director.h"
#include "runtime/core/Files.h"
#include "runtime/core/MissingAssets.h"
#include "runtime/render/Surface.h"

#include <SDL_image.h>

#include <algorithm>

namespace rt {

Image imageOf(const Surface& surface)
{
    if (!surface)
        return {};
    // RGBA32 has the byte order of Color, which the cast below relies on. The call goes one level
    // deep: the converted surface has this format, or is null and gives an empty image.
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32)
        return imageOf(Surface(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0)));
    Image image(surface->w, surface->h);
    for (int row = 0; row < image.height; ++row) {
        // The pitch counts bytes and may include padding after the last pixel, so the row is found
        // in bytes before the cast.
        const auto* source =
            reinterpret_cast<const Color*>(static_cast<const char*>(surface->pixels) + row * surface->pitch);
        std::transform(source, source + image.width, &image.at(0, row), [](Color pixel) {
            return pixel.a == 0 ? CLEAR : pixel.a == FULL_OPACITY ? pixel : pixel.premultiplied();
        });
    }
    return image;
}

Image::Image(int columns, int rows, Color fill)
    : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill)
{}

std::optional<Image> Image::load(const std::string& file)
{
    const auto bytes = director().files().read(file);
    auto image = bytes ? decode(*bytes) : std::nullopt;
    if (!image)
        reportMissingAsset("picture", file);
    return image;
}

std::optional<Image> Image::decode(std::string_view bytes)
{
    // SDL_TRUE makes the loader close the stream, even when it fails.
    const Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    if (!surface)
        return std::nullopt;
    return imageOf(surface);
}

bool Image::savePng(const std::string& path) const
{
    constexpr int PIXEL_BYTES = sizeof(Color);
    // The surface borrows the pixels instead of copying them, so they must outlive it; saving only
    // reads them.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(pixels.data()), width, height,
                                                             PIXEL_BYTES * 8, width * PIXEL_BYTES,
                                                             SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

} // namespace rt
