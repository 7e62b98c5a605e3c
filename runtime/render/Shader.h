#pragma once

#include "runtime/core/Geometry.h"
#include "runtime/core/Ref.h"

#include <string>

namespace rt {

/// A fragment shader joined to the runtime's one vertex shader. It is given
///
///     varying vec4 v_color; varying vec2 v_texCoord; uniform sampler2D u_texture;
///
/// (colour and texture are premultiplied), which it declares itself, and is compiled when it is first drawn with.
class Shader : public Object {
public:
    /// `u_texture` reads the first, and `u_texture1` and so on the others.
    static constexpr int TEXTURE_UNITS = 4;
    enum Attribute : unsigned { POSITION, TEXTURE_COORDINATE, COLOR };

    Shader(std::string name, std::string fragmentSource);
    ~Shader() override;
    /// Null, and reported, when the file is missing.
    static Shader* createFromFile(const std::string& file);

    /// Makes it the GL's current program; false, with one log line, when it does not compile.
    bool use(Vec2 windowSize);

private:
    void build();

    std::string m_name;
    std::string m_source;
    unsigned m_program = 0;
    int m_scaleUniform = -1;
    bool m_built = false;
};

} // namespace rt
