#include "runtime/render/Renderer.h"

#include "runtime/render/Shader.h"
#include "runtime/render/Texture.h"

#include <GLES2/gl2.h>
#include <glm/common.hpp>

#include <algorithm>
#include <utility>

namespace rt {
namespace {

/// As many as 16-bit indices reach.
constexpr std::size_t MAX_BATCH_QUADS = 16384;
constexpr std::array<GLushort, 6> QUAD_INDICES{0, 1, 2, 0, 2, 3};

Ref<Shader> makeShader(const std::string& fragmentColor)
{
    constexpr const char* DECLARATIONS = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
)";
    return new Shader(fragmentColor, DECLARATIONS + ("void main() { gl_FragColor = " + fragmentColor + "; }"));
}

/// A rectangle in whole pixels.
struct PixelRect {
    explicit PixelRect(const Rect& rect)
        : origin(glm::round(rect.origin)), size(glm::ivec2(glm::round(rect.max())) - origin)
    {}

    glm::ivec2 origin;
    glm::ivec2 size;
};

Rect boundsOf(const Quad& quad)
{
    const Vec2 low =
        glm::min(glm::min(quad[0].position, quad[1].position), glm::min(quad[2].position, quad[3].position));
    const Vec2 high =
        glm::max(glm::max(quad[0].position, quad[1].position), glm::max(quad[2].position, quad[3].position));
    return {low, high - low};
}

Rect around(const Rect& a, const Rect& b)
{
    const Vec2 low = glm::min(a.origin, b.origin);
    return {low, glm::max(a.max(), b.max()) - low};
}

bool areApart(const Rect& a, const Rect& b)
{
    return a.max().x <= b.origin.x || a.max().y <= b.origin.y || a.origin.x >= b.max().x || a.origin.y >= b.max().y;
}

} // namespace

Renderer::Renderer(Vec2 windowSize)
    : m_windowSize(windowSize), m_colorShader(makeShader("v_color")),
      m_textureShader(makeShader("texture2D(u_texture, v_texCoord)")),
      m_tintedShader(makeShader("v_color * texture2D(u_texture, v_texCoord)"))
{
    std::vector<GLushort> indices;
    for (std::size_t quad = 0; quad < MAX_BATCH_QUADS; ++quad)
        for (const GLushort corner : QUAD_INDICES)
            indices.push_back(static_cast<GLushort>(quad * Quad().size() + corner));
    glGenBuffers(1, &m_indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
}

Renderer::~Renderer()
{
    glDeleteBuffers(1, &m_indexBuffer);
}

void Renderer::beginFrame(const Rect& viewport)
{
    m_viewport = viewport;
    m_batches.clear();
    m_commands.clear();
    m_clips.assign(1, {{}, m_windowSize});
    m_sealedBatches = 0;
    m_drawCalls = 0;
}

void Renderer::addQuad(const Material& material, const Quad& quad)
{
    const Rect& clip = m_clips.back();
    const Rect bounds = boundsOf(quad);
    if (areApart(bounds, clip))
        return;
    Batch& batch = batchFor(material, clip, bounds);
    batch.bounds = around(batch.bounds, bounds);
    batch.isTinted |= std::ranges::any_of(quad, [](const Vertex& vertex) { return vertex.color != WHITE; });
    batch.quads.push_back(quad);
}

Renderer::Batch& Renderer::batchFor(const Material& material, const Rect& clip, const Rect& bounds)
{
    for (std::size_t i = m_batches.size(); i > m_sealedBatches; --i) {
        Batch& batch = m_batches[i - 1];
        if (batch.material == material && batch.clip == clip && batch.quads.size() < MAX_BATCH_QUADS)
            return batch;
        if (!areApart(batch.bounds, bounds))
            break;
    }
    return m_batches.emplace_back(Batch{material, clip, bounds});
}

void Renderer::addBox(const Material& material, const Transform& toWorld, const Rect& box, Color color,
                      Vec2 firstCoordinate, Vec2 lastCoordinate)
{
    if (color.a == 0)
        return;
    const Color tint = color.premultiplied();
    const Vec2 corner = toWorld.apply(box.origin);
    const Vec2 across = toWorld.xAxis * box.size.x;
    const Vec2 up = toWorld.yAxis * box.size.y;
    addQuad(material, {{{corner, firstCoordinate, tint},
                        {corner + across, {lastCoordinate.x, firstCoordinate.y}, tint},
                        {corner + across + up, lastCoordinate, tint},
                        {corner + up, {firstCoordinate.x, lastCoordinate.y}, tint}}});
}

void Renderer::addCommand(float globalZ, std::function<void()> command)
{
    if (globalZ == 0)
        command();
    else
        m_commands.push_back({globalZ, std::move(command)});
}

void Renderer::pushClip(const Rect& clip)
{
    m_clips.push_back(clip.intersection(m_clips.back()));
}

void Renderer::runSortedCommands()
{
    std::vector<Command> commands = std::exchange(m_commands, {});
    std::ranges::stable_sort(commands, {}, &Command::globalZ);
    const auto firstInFront =
        std::ranges::find_if(commands, [](const Command& command) { return command.globalZ > 0; });
    const auto run = [this](auto first, auto last) {
        m_sealedBatches = m_batches.size();
        std::for_each(first, last, [](const Command& command) { command.run(); });
    };

    const auto sceneBatches = std::ssize(m_batches);
    run(commands.begin(), firstInFront);
    std::rotate(m_batches.begin(), m_batches.begin() + sceneBatches, m_batches.end());
    run(firstInFront, commands.end());
}

void Renderer::endFrame()
{
    if (!m_commands.empty())
        runSortedCommands();

    const PixelRect viewport(m_viewport);
    glViewport(viewport.origin.x, viewport.origin.y, viewport.size.x, viewport.size.y);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    for (const GLuint attribute : {Shader::POSITION, Shader::TEXTURE_COORDINATE, Shader::COLOR})
        glEnableVertexAttribArray(attribute);
    for (const Batch& batch : m_batches)
        submit(batch);
}

Shader& Renderer::shaderOf(const Batch& batch) const
{
    if (batch.material.shader)
        return *batch.material.shader;
    if (!batch.material.texture)
        return *m_colorShader;
    // Most batches have no tint, and a software rasteriser gains much from not multiplying by white.
    return batch.isTinted ? *m_tintedShader : *m_textureShader;
}

void Renderer::submit(const Batch& batch)
{
    Texture* texture = batch.material.texture;
    const BlendFunc blend = batch.material.blend;
    if (!shaderOf(batch).use(m_windowSize) || (texture && !texture->bind()))
        return;

    const Vec2 toPixels = m_viewport.size / m_windowSize;
    const PixelRect clip({m_viewport.origin + batch.clip.origin * toPixels, batch.clip.size * toPixels});
    glScissor(clip.origin.x, clip.origin.y, clip.size.x, clip.size.y);
    glBlendFunc(static_cast<GLenum>(blend.source), static_cast<GLenum>(blend.destination));

    const Vertex& first = batch.quads[0][0];
    glVertexAttribPointer(Shader::POSITION, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(Shader::TEXTURE_COORDINATE, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.textureCoordinate);
    glVertexAttribPointer(Shader::COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quads.size() * QUAD_INDICES.size()), GL_UNSIGNED_SHORT,
                   nullptr);
    ++m_drawCalls;
}

Image Renderer::readPixels() const
{
    const PixelRect area(m_viewport);
    Image image(area.size.x, area.size.y);
    glReadPixels(area.origin.x, area.origin.y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    // The GL's rows run from the bottom.
    for (int row = 0; row < image.height / 2; ++row)
        std::swap_ranges(&image.at(0, row), &image.at(0, row) + image.width, &image.at(0, image.height - 1 - row));
    for (Color& pixel : image.pixels)
        pixel.a = FULL_OPACITY;
    return image;
}

} // namespace rt
