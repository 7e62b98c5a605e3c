#include "runtime/render/Renderer.h"

#include "runtime/render/Shader.h"
#include "runtime/render/Texture.h"

#include <GLES2/gl2.h>
#include <glm/common.hpp>

#include <algorithm>
#include <bit>
#include <utility>

namespace rt {
namespace {

/// As many as 16-bit indices reach.
constexpr std::size_t MAX_BATCH_QUADS = 16384;
constexpr std::array<GLushort, 6> QUAD_INDICES{0, 1, 2, 0, 2, 3};

/// A shared call looks up every one of its textures for each pixel, so it takes no batch above this share of the
/// window.
constexpr float MAX_SHARED_AREA = 0.25f;
/// In a shared call the nth texture lies at n times this along the first texture coordinate.
constexpr float SHARED_TEXTURE_STRIDE = 2;
/// A software rasteriser builds the shader of a shared call anew, in a frame that then stalls, for each new pattern of
/// the textures bound, in which one with a side of a power of two and an empty unit each differ from the rest. So no
/// such texture shares a call, and the units that one does not need hold a spare texture of this side.
constexpr int SPARE_TEXTURE_SIDE = 3;
constexpr const char* SHARED_COLOR = R"(v_color * (
    v_texCoord.x < 1.5 ? texture2D(u_texture, v_texCoord) :
    v_texCoord.x < 3.5 ? texture2D(u_texture1, v_texCoord - vec2(2.0, 0.0)) :
    v_texCoord.x < 5.5 ? texture2D(u_texture2, v_texCoord - vec2(4.0, 0.0)) :
                         texture2D(u_texture3, v_texCoord - vec2(6.0, 0.0))))";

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
uniform sampler2D u_texture, u_texture1, u_texture2, u_texture3;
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

bool hasPowerOfTwoSide(const Texture& texture)
{
    return std::has_single_bit(static_cast<unsigned>(texture.size().x)) ||
           std::has_single_bit(static_cast<unsigned>(texture.size().y));
}

} // namespace

Renderer::Renderer(Vec2 windowSize)
    : m_windowSize(windowSize), m_colorShader(makeShader("v_color")),
      m_textureShader(makeShader("texture2D(u_texture, v_texCoord)")),
      m_tintedShader(makeShader("v_color * texture2D(u_texture, v_texCoord)")),
      m_sharedShader(makeShader(SHARED_COLOR)),
      m_spareTexture(new Texture(Image(SPARE_TEXTURE_SIDE, SPARE_TEXTURE_SIDE)))
{
    m_spareQuads.reserve(DRAW_CALL_BUDGET);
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
    for (; !m_batches.empty(); m_batches.pop_back())
        m_spareQuads.emplace_back(std::move(m_batches.back().quads)).clear();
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
    batch.area += bounds.size.x * bounds.size.y;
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
    Batch& batch = m_batches.emplace_back(Batch{material, clip, bounds});
    if (!m_spareQuads.empty()) {
        batch.quads = std::move(m_spareQuads.back());
        m_spareQuads.pop_back();
    }
    return batch;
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
    for (std::span<const Batch> rest = m_batches; !rest.empty();) {
        const auto excess = std::max<std::ptrdiff_t>(0, m_drawCalls + std::ssize(rest) - DRAW_CALL_BUDGET);
        rest = rest.subspan(submitTogether(rest.first(std::min<std::size_t>(1 + excess, rest.size()))));
    }
    // After the frame's own calls: a software rasteriser builds a shader first used in the first call of its context
    // again for the calls that follow, which would stall the first crowded frame all the same.
    if (m_drawCalls > 0 && !std::exchange(m_hasDrawn, true))
        prepareSharedCalls();
}

bool Renderer::mayShareCall(const Batch& batch, const Batch& first) const
{
    const Texture* texture = batch.material.texture;
    return texture && !batch.material.shader && batch.material.blend == first.material.blend &&
           batch.clip == first.clip && batch.area <= MAX_SHARED_AREA * m_windowSize.x * m_windowSize.y &&
           !hasPowerOfTwoSide(*texture);
}

/// The first crowded frame, which may well come in a battle, would otherwise wait for the driver to build the shader.
/// The spare texture is clear, so the pixel drawn keeps its colour. Done at the end of the first frame that has drawn.
void Renderer::prepareSharedCalls()
{
    for (int unit = 0; unit < Shader::TEXTURE_UNITS; ++unit)
        m_spareTexture->bind(unit);
    const Vec2 pixel = m_windowSize / m_viewport.size;
    const Quad quad{{{{}, {}, WHITE}, {{pixel.x, 0}, {}, WHITE}, {pixel, {}, WHITE}, {{0, pixel.y}, {}, WHITE}}};
    if (m_sharedShader->use(m_windowSize)) {
        drawQuads({quad}, {{}, pixel}, {});
        --m_drawCalls; // None of the frame's.
    }
}

std::size_t Renderer::submitTogether(std::span<const Batch> batches)
{
    const Batch& first = batches.front();
    if (batches.size() == 1 || !mayShareCall(first, first) || !mayShareCall(batches[1], first) ||
        first.quads.size() + batches[1].quads.size() > MAX_BATCH_QUADS) {
        submit(first);
        return 1;
    }

    std::array<Texture*, Shader::TEXTURE_UNITS> textures{};
    std::size_t count = 0;
    m_sharedQuads.clear();
    for (const Batch& batch : batches) {
        Texture* texture = batch.material.texture;
        const auto slot = std::ranges::find_if(textures, [texture](Texture* held) { return !held || held == texture; });
        if (!mayShareCall(batch, first) || slot == textures.end() ||
            m_sharedQuads.size() + batch.quads.size() > MAX_BATCH_QUADS)
            break;
        ++count;
        const auto unit = static_cast<int>(slot - textures.begin());
        if (!*slot && !texture->bind(unit))
            continue;
        *slot = texture;
        for (const Quad& quad : batch.quads)
            for (Vertex& vertex : m_sharedQuads.emplace_back(quad))
                vertex.textureCoordinate.x += static_cast<float>(unit) * SHARED_TEXTURE_STRIDE;
    }
    for (std::size_t unit = 0; unit < textures.size(); ++unit)
        if (!textures[unit])
            m_spareTexture->bind(static_cast<int>(unit));
    if (!m_sharedQuads.empty() && m_sharedShader->use(m_windowSize))
        drawQuads(m_sharedQuads, first.clip, first.material.blend);
    return count;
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
    if (shaderOf(batch).use(m_windowSize) && (!texture || texture->bind()))
        drawQuads(batch.quads, batch.clip, batch.material.blend);
}

void Renderer::drawQuads(const std::vector<Quad>& quads, const Rect& clip, BlendFunc blend)
{
    const Vec2 toPixels = m_viewport.size / m_windowSize;
    const PixelRect scissor({m_viewport.origin + clip.origin * toPixels, clip.size * toPixels});
    glScissor(scissor.origin.x, scissor.origin.y, scissor.size.x, scissor.size.y);
    glBlendFunc(static_cast<GLenum>(blend.source), static_cast<GLenum>(blend.destination));

    const Vertex& first = quads[0][0];
    glVertexAttribPointer(Shader::POSITION, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(Shader::TEXTURE_COORDINATE, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.textureCoordinate);
    glVertexAttribPointer(Shader::COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads.size() * QUAD_INDICES.size()), GL_UNSIGNED_SHORT, nullptr);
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
