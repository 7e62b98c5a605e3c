/*
 * Turns pictures into GL textures and puts off the costly work until a texture is bound.
 * TextureCache::load() takes only the size from a PNG's header, and the first bind() decodes the
 * file, uploads it and frees the pixels. A picture from memory, or one given to rewrite(), waits
 * in the same m_pending slot. The cache keys textures by their short file name, so that different
 * spellings share one.
 */
#include "runtime/render/Texture.h"

#include "runtime/Director.h"
#include "runtime/core/Files.h"
#include "runtime/core/MissingAssets.h"

#include <GLES2/gl2.h>

namespace rt {
namespace {

/// From the header alone, which is far cheaper than decoding. Nothing for what is no PNG file.
std::optional<Vec2> sizeOfPng(std::string_view bytes)
{
    // The length is spelled out because the literal contains zero bytes, at the first of which the
    // view would otherwise end.
    constexpr std::string_view HEADER_START{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
    constexpr std::size_t NUMBER_BYTES = 4;
    if (!bytes.starts_with(HEADER_START) || bytes.size() < HEADER_START.size() + 2 * NUMBER_BYTES)
        return std::nullopt;

    Vec2 size;
    // Width, then height, each stored with the highest byte first: the bytes 0, 0, 1, 44 give 1 *
    // 256 + 44 = 300.
    for (int axis = 0; axis < 2; ++axis)
        for (const unsigned char byte : bytes.substr(HEADER_START.size() + axis * NUMBER_BYTES, NUMBER_BYTES))
            size[axis] = size[axis] * 256 + static_cast<float>(byte);
    return size.x > 0 && size.y > 0 ? std::optional(size) : std::nullopt;
}

} // namespace

Texture::Texture(Image image) : m_size(image.width, image.height), m_pending(std::move(image)) {}

Texture::Texture(std::string file, Vec2 size) : m_file(std::move(file)), m_size(size) {}

Texture::~Texture()
{
    // Zero means that it was never bound, so there is nothing in the GL to delete.
    if (m_handle)
        glDeleteTextures(1, &m_handle);
}

void Texture::rewrite(Image image)
{
    m_size = {image.width, image.height};
    m_pending = std::move(image);
}

bool Texture::bind(int unit)
{
    // A failed decoding is remembered in m_damaged, so that the file is not read again at every
    // bind.
    if (!m_handle && !m_pending && !m_damaged) {
        m_pending = Image::load(m_file);
        m_damaged = !m_pending;
    }
    if (m_damaged)
        return false;

    if (!m_handle)
        glGenTextures(1, &m_handle);
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, m_handle);
    if (m_pending) {
        // Only level 0 is uploaded, and the GL's default minifying filter would need mipmaps.
        // GLES2 also demands clamping for sizes that are no powers of two.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, m_pending->width, m_pending->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     m_pending->pixels.data());
        m_pending.reset();
    }
    return true;
}

Texture* TextureCache::load(const std::string& file)
{
    if (const auto found = m_textures.find(file); found != m_textures.end())
        return found->second;
    const Files& files = director().files();
    // Ends after one more call once the short name of a name is that name itself.
    if (const std::string name = files.shortName(file); name != file)
        return load(name);

    const auto bytes = files.read(file);
    const auto size = bytes ? sizeOfPng(*bytes) : std::nullopt;
    if (!size) {
        reportMissingAsset("picture", file);
        return nullptr;
    }
    auto* texture = make<Texture>(file, *size);
    // Tried before the texture is stored, so that an eager cache never keeps a damaged file.
    if (m_eager && !texture->bind())
        return nullptr;
    m_textures.emplace(file, texture);
    return texture;
}

void TextureCache::remove(const std::string& file)
{
    m_textures.erase(director().files().shortName(file));
}

void TextureCache::remove(const Texture* texture)
{
    std::erase_if(m_textures, [texture](const auto& entry) { return entry.second.get() == texture; });
}

void TextureCache::removeUnused()
{
    // The one reference left is the map's own.
    std::erase_if(m_textures, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

} // namespace rt
