/*
 * Builds a GL program from the shared vertex shader and a given fragment source, and makes it
 * current for drawing. Construction touches no GL, so a context is needed only from the first use,
 * which compiles and links. That happens once: after a failure the program stays 0, and later uses
 * return false without another attempt or report.
 */
#include "runtime/render/Shader.h"

#include "runtime/Director.h"
#include "runtime/core/Files.h"
#include "runtime/core/MissingAssets.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <utility>

namespace rt {
namespace {

// Maps window points to clip space with a scale of 2 / size. In a window 960 wide, x = 0 gives -1,
// 480 gives 0 and 960 gives 1.
constexpr const char* VERTEX_SOURCE = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform vec2 u_scale;
varying vec4 v_color;
varying vec2 v_texCoord;
void main()
{
    gl_Position = vec4(a_position * u_scale - 1.0, 0.0, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
})";

/// The first line of what the GL has to say of a shader or a program.
std::string complaintOf(GLuint object, decltype(&glGetShaderInfoLog) readLog)
{
    // Zeroed, so a driver that writes nothing leaves an empty text; longer logs are cut to fit.
    std::array<char, 512> text{};
    readLog(object, text.size(), nullptr, text.data());
    const std::string all = text.data();
    return all.substr(0, all.find('\n'));
}

/// Gives the complaint, or nothing when it compiles.
std::string attach(GLuint program, GLenum kind, const char* source)
{
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::string complaint = compiled ? "" : complaintOf(shader, glGetShaderInfoLog);
    glAttachShader(program, shader);
    // Only marks the shader for deletion: while attached, it lives as long as the program.
    glDeleteShader(shader);
    return complaint;
}

} // namespace

Shader::Shader(std::string name, std::string fragmentSource)
    : m_name(std::move(name)), m_source(std::move(fragmentSource))
{}

Shader::~Shader()
{
    if (m_program)
        glDeleteProgram(m_program);
}

Shader* Shader::createFromFile(const std::string& file)
{
    if (auto source = director().files().read(file))
        return make<Shader>(file, std::move(*source));
    reportMissingAsset("shader", file);
    return nullptr;
}

bool Shader::use(Vec2 windowSize)
{
    if (!std::exchange(m_built, true))
        build();
    if (!m_program)
        return false;
    glUseProgram(m_program);
    // Uniforms belong to a program, so each one must be given the window size itself.
    glUniform2f(m_scaleUniform, 2 / windowSize.x, 2 / windowSize.y);
    return true;
}

void Shader::build()
{
    m_program = glCreateProgram();
    std::string complaint = attach(m_program, GL_VERTEX_SHADER, VERTEX_SOURCE);
    complaint += attach(m_program, GL_FRAGMENT_SHADER, m_source.c_str());
    // Locations take effect at the next link, so they are bound before it. They match the
    // attribute numbers the renderer passes with its vertex pointers.
    glBindAttribLocation(m_program, POSITION, "a_position");
    glBindAttribLocation(m_program, TEXTURE_COORDINATE, "a_texCoord");
    glBindAttribLocation(m_program, COLOR, "a_color");
    glLinkProgram(m_program);

    GLint linked = GL_FALSE;
    glGetProgramiv(m_program, GL_LINK_STATUS, &linked);
    if (linked) {
        m_scaleUniform = glGetUniformLocation(m_program, "u_scale");
        // The sampler uniforms below are written to the current program.
        glUseProgram(m_program);
        // Starts at 1 because `u_texture` already reads unit 0, the default. A name that the
        // source does not use gives location -1, which GL ignores.
        for (int unit = 1; unit < TEXTURE_UNITS; ++unit)
            glUniform1i(glGetUniformLocation(m_program, ("u_texture" + std::to_string(unit)).c_str()), unit);
        return;
    }
    // The link log is read only when both shaders compiled; otherwise their own complaint names
    // the cause.
    if (complaint.empty())
        complaint = complaintOf(m_program, glGetProgramInfoLog);
    reportMissingAsset("shader", m_name, "it does not compile: " + complaint);
    glDeleteProgram(std::exchange(m_program, 0));
}

} // namespace rt
