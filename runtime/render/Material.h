#pragma once

#include <cstdint>

namespace rt {

class Shader;
class Texture;

/// The values are OpenGL's.
enum class BlendFactor : std::uint32_t {
    Zero = 0,
    One = 1,
    SrcColor = 0x300,
    OneMinusSrcColor = 0x301,
    SrcAlpha = 0x302,
    OneMinusSrcAlpha = 0x303,
    DstAlpha = 0x304,
    OneMinusDstAlpha = 0x305,
    DstColor = 0x306,
    OneMinusDstColor = 0x307,
};

/// The default is the plain blend of premultiplied pictures, which all textures are.
struct BlendFunc {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSrcAlpha;

    bool operator==(const BlendFunc&) const = default;
};

/// All that must be the same for two shapes to share a draw call.
struct Material {
    Texture* texture = nullptr; ///< Null draws plain colour.
    Shader* shader = nullptr;   ///< Null is the plain one.
    BlendFunc blend;

    bool operator==(const Material&) const = default;
};

} // namespace rt
