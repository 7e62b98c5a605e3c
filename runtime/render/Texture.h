#pragma once

#include "runtime/core/Geometry.h"
#include "runtime/core/Ref.h"
#include "runtime/render/Image.h"

#include <string>
#include <unordered_map>

namespace rt {

/// A picture for the renderer, smoothly filtered. It reaches the GL only when it is needed there, so a game that is
/// never drawn needs no context and decodes no file.
class Texture : public Object {
public:
    explicit Texture(Image image);
    /// Stands for a packaged file of that size; see TextureCache.
    Texture(std::string file, Vec2 size);
    ~Texture() override;

    /// In pixels.
    Vec2 size() const { return m_size; }
    /// Empty for one made from memory.
    const std::string& file() const { return m_file; }
    void rewrite(Image image);

    /// Makes it the texture of one of the GL's units; false when its file turns out to be damaged.
    bool bind(int unit = 0);

private:
    std::string m_file;
    Vec2 m_size;
    std::optional<Image> m_pending;
    unsigned m_handle = 0;
    bool m_damaged = false;
};

/// Holds each PNG file once.
class TextureCache {
public:
    /// Null, and reported, when the file is missing or damaged.
    Texture* load(const std::string& file);
    /// Whoever still holds the texture keeps it.
    void remove(const std::string& file);
    void remove(const Texture* texture);
    /// Drops those that nothing else holds.
    void removeUnused();
    std::size_t count() const { return m_textures.size(); }

    /// Whether load() sends a picture to the GL at once, so that no later frame has to. Off at the start.
    void setEager(bool eager) { m_eager = eager; }

private:
    std::unordered_map<std::string, Ref<Texture>> m_textures;
    bool m_eager = false;
};

} // namespace rt
