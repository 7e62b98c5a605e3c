#pragma once

#include "runtime/core/Color.h"
#include "runtime/core/Geometry.h"
#include "runtime/core/Ref.h"
#include "runtime/render/Image.h"
#include "runtime/render/Material.h"

#include <array>
#include <functional>
#include <span>
#include <vector>

namespace rt {

struct Vertex {
    Vec2 position; ///< In window points.
    Vec2 textureCoordinate;
    Color color; ///< Premultiplied.
};

/// Its corners in order around it. Two equal corners make a triangle.
using Quad = std::array<Vertex, 4>;

/// Gathers a frame's quads and sends them to OpenGL ES 2, in one draw call for each run of the same material and clip.
/// A quad joins an earlier run when nothing drawn since then lies under it, so the picture stays the same.
/// In a crowd, where shadows, bodies and effects take turns, that is not enough: a frame with more runs than the budget
/// draws neighbouring small ones together, from several textures at once.
class Renderer {
public:
    static constexpr int DRAW_CALL_BUDGET = 60;

    explicit Renderer(Vec2 windowSize);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    void beginFrame(const Rect& viewport);
    void endFrame();

    void addQuad(const Material& material, const Quad& quad);
    /// A box of a node's space. The texture coordinates are those of its bottom-left and top-right corners.
    void addBox(const Material& material, const Transform& toWorld, const Rect& box, Color color,
                Vec2 firstCoordinate = {}, Vec2 lastCoordinate = {});
    /// A command draws by adding quads. At global z 0 it runs in its place in the scene; the others are sorted by z,
    /// and drawn behind the scene when below 0 and in front of it when above.
    void addCommand(float globalZ, std::function<void()> command);

    /// Until the matching pop, only what lies inside this rectangle of window points, and inside the clip before,
    /// shows.
    void pushClip(const Rect& clip);
    void popClip() { m_clips.pop_back(); }

    float pixelsPerPoint() const { return m_viewport.size.y / m_windowSize.y; }
    int drawCalls() const { return m_drawCalls; }
    /// What the viewport holds.
    Image readPixels() const;

private:
    struct Batch {
        Material material;
        Rect clip;
        Rect bounds; ///< Around all its quads.
        std::vector<Quad> quads{};
        float area = 0; ///< Of the bounds of its quads, summed.
        bool isTinted = false;
    };
    struct Command {
        float globalZ;
        std::function<void()> run;
    };

    Batch& batchFor(const Material& material, const Rect& clip, const Rect& bounds);
    void runSortedCommands();
    Shader& shaderOf(const Batch& batch) const;
    bool mayShareCall(const Batch& batch, const Batch& first) const;
    void prepareSharedCalls();
    /// Draws the first batch and as many of the others as can go with it; gives their number.
    std::size_t submitTogether(std::span<const Batch> batches);
    void submit(const Batch& batch);
    void drawQuads(const std::vector<Quad>& quads, const Rect& clip, BlendFunc blend);

    Vec2 m_windowSize;
    Rect m_viewport;
    std::vector<Batch> m_batches;
    std::vector<std::vector<Quad>> m_spareQuads; ///< Of earlier frames, so that a steady one allocates nothing.
    std::vector<Quad> m_sharedQuads;
    std::vector<Command> m_commands;
    std::vector<Rect> m_clips;
    std::size_t m_sealedBatches = 0; ///< No quad joins one of the first so many.
    int m_drawCalls = 0;

    Ref<Shader> m_colorShader;
    Ref<Shader> m_textureShader;
    Ref<Shader> m_tintedShader;
    Ref<Shader> m_sharedShader;
    Ref<Texture> m_spareTexture; ///< For the units that a shared call does not need.
    bool m_hasDrawn = false;
    unsigned m_indexBuffer = 0;
};

} // namespace rt
