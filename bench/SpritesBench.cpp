// The same ten thousand moving, turning sprites drawn in three ways, each to the end of rasterising.

#include "bench/Allocations.h"
#include "bench/Context.h"
#include "runtime/Director.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/Shader.h"
#include "runtime/render/Texture.h"
#include "runtime/scene/Layer.h"
#include "runtime/scene/Sprite.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <glm/trigonometric.hpp>

#include <random>

namespace {

using rt::Vec2;

// Four corners each make 40,000 vertices, within reach of the 16-bit indices in drawByHand. More
// than 16,384 sprites would overflow them.
constexpr int SPRITE_COUNT = 10'000;
constexpr int SPRITE_SIDE = 16;
constexpr glm::ivec2 WINDOW{1280, 720};
// The motes move by this fixed step however long a frame really takes, so a slow machine draws the
// same pictures as a fast one.
constexpr float FRAME = 1.0f / 60;

// The state of one sprite. All three benchmarks move it by the same code, so that they differ in
// the drawing.
struct Mote {
    Vec2 position;
    Vec2 velocity;
    float degrees;

    // One frame's motion: a speed of 60 moves the sprite by 1, and it turns by 1.5 degrees.
    void move()
    {
        constexpr float DEGREES_A_SECOND = 90;
        position += velocity * FRAME;
        degrees += DEGREES_A_SECOND * FRAME;
        // Past an edge, the speed on that axis is reversed. At a speed of 60, x goes from 1279.5
        // to 1280.5, turns, and is back at 1279.5 a frame later.
        for (int axis = 0; axis < 2; ++axis)
            if (position[axis] < 0 || position[axis] > static_cast<float>(WINDOW[axis]))
                velocity[axis] = -velocity[axis];
    }
};

std::vector<Mote> makeMotes()
{
    // The default seed makes every call return the same motes, so the three benchmarks start from
    // the same picture.
    std::mt19937 generator;
    const auto upTo = [&](float limit) { return std::uniform_real_distribution<float>(0, limit)(generator); };
    std::vector<Mote> motes(SPRITE_COUNT);
    // Braces are evaluated from left to right, which fixes the order of the random draws. The
    // speeds lie between -100 and 100 on each axis.
    for (Mote& mote : motes)
        mote = {{upTo(WINDOW.x), upTo(WINDOW.y)}, {upTo(200) - 100, upTo(200) - 100}, upTo(360)};
    return motes;
}

rt::Image makePicture()
{
    // Partly transparent, so that overlapping sprites have to be blended.
    return {SPRITE_SIDE, SPRITE_SIDE, rt::Color{200, 150, 50, 200}};
}

void drawAsNodes(benchmark::State& state)
{
    const auto context = makeContext(state, WINDOW);
    if (!context)
        return;
    rt::Director director({WINDOW});
    auto* scene = rt::make<rt::Scene>();
    auto* texture = rt::make<rt::Texture>(makePicture());
    std::vector<Mote> motes = makeMotes();
    // The children stay in the order of the motes, which lets the frame below pair them by index.
    // They all share one texture.
    for (int i = 0; i < SPRITE_COUNT; ++i)
        scene->addChild(rt::make<rt::Sprite>(texture));
    director.replaceScene(scene);

    const auto frame = [&] {
        for (int i = 0; i < SPRITE_COUNT; ++i) {
            motes[i].move();
            scene->getChildren()[i]->setPosition(motes[i].position);
            scene->getChildren()[i]->setRotation(motes[i].degrees);
        }
        director.stepAndDraw(FRAME, {{}, WINDOW});
        glFinish();
    };
    // One frame ahead of the count keeps first-time allocations out of it.
    frame();
    const std::int64_t allocationsBefore = allocationCount();
    for (auto _ : state)
        frame();
    // A total over all measured frames, not an average for one.
    const std::int64_t allocations = allocationCount() - allocationsBefore;
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["drawCalls"] = director.drawCalls();
}

void drawWithSdlRenderer(benchmark::State& state)
{
    const auto context = makeContext(state, WINDOW);
    if (!context)
        return;
    // SDL reads these hints while it creates the renderer and the texture, so they are set before
    // both.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Window* window = SDL_CreateWindow("", 0, 0, WINDOW.x, WINDOW.y, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    // RGBA32 names the order of the bytes in memory, whatever the byte order of the machine.
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, SPRITE_SIDE, SPRITE_SIDE);
    if (SDL_UpdateTexture(texture, nullptr, makePicture().pixels.data(), SPRITE_SIDE * sizeof(rt::Color)) != 0)
        state.SkipWithError(SDL_GetError());
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);

    std::vector<Mote> motes = makeMotes();
    const auto frame = [&] {
        SDL_RenderClear(renderer);
        for (Mote& mote : motes) {
            mote.move();
            // SDL places a rectangle by its corner, while a mote keeps its centre: a mote at (100,
            // 50) is drawn from (92, 42).
            const Vec2 corner = mote.position - SPRITE_SIDE / 2.0f;
            const SDL_FRect place{corner.x, corner.y, SPRITE_SIDE, SPRITE_SIDE};
            SDL_RenderCopyExF(renderer, texture, nullptr, &place, mote.degrees, nullptr, SDL_FLIP_NONE);
        }
        // With batching the copies are only queued. Without the flush, glFinish could return
        // before they had reached the driver.
        SDL_RenderFlush(renderer);
        glFinish();
    };
    frame();
    for (auto _ : state)
        frame();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
}

// Draws all the sprites with a single call, straight from arrays in memory, with a shader that
// ignores the vertex colour.
void drawByHand(benchmark::State& state)
{
    const auto context = makeContext(state, WINDOW);
    if (!context)
        return;
    rt::Texture texture(makePicture());
    rt::Shader shader("raw", "precision highp float; varying vec2 v_texCoord; uniform sampler2D u_texture;"
                             "void main() { gl_FragColor = texture2D(u_texture, v_texCoord); }");
    texture.bind();
    shader.use(WINDOW);

    std::vector<rt::Quad> quads(SPRITE_COUNT);
    std::vector<GLushort> indices;
    // Two triangles for each sprite, sharing the diagonal from corner 0 to corner 2: sprite 2
    // gives 8, 9, 10 and 8, 10, 11.
    for (int i = 0; i < SPRITE_COUNT; ++i)
        for (const int corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(static_cast<GLushort>(i * 4 + corner));
    // The pointers lead straight into quads, so the vector may be rewritten every frame but must
    // not be resized. Only bytes are normalised, from 0 to 255 down to 0 to 1.
    const auto feed = [](GLuint attribute, GLint count, GLenum type, const void* first) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, sizeof(rt::Vertex), first);
    };
    feed(rt::Shader::POSITION, 2, GL_FLOAT, &quads[0][0].position);
    feed(rt::Shader::TEXTURE_COORDINATE, 2, GL_FLOAT, &quads[0][0].textureCoordinate);
    feed(rt::Shader::COLOR, 4, GL_UNSIGNED_BYTE, &quads[0][0].color);
    glEnable(GL_BLEND);
    // These factors belong to colours already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    std::vector<Mote> motes = makeMotes();
    const auto frame = [&] {
        for (int i = 0; i < SPRITE_COUNT; ++i) {
            motes[i].move();
            const float angle = glm::radians(motes[i].degrees);
            // Half the sprite along its own turned axis; a quarter turn of it gives the other half
            // without a second sine. At 0 degrees right is (8, 0) and up is (0, 8); at 90 degrees
            // they are (0, -8) and (8, 0).
            const Vec2 right = Vec2{std::cos(angle), -std::sin(angle)} * (SPRITE_SIDE / 2.0f);
            const Vec2 up{-right.y, right.x};
            const Vec2 centre = motes[i].position;
            // The two corners on the up side take the texture's row 0, the other two its row 1.
            quads[i] = {{{centre - right - up, {0, 1}},
                         {centre + right - up, {1, 1}},
                         {centre + right + up, {1, 0}},
                         {centre - right + up, {0, 0}}}};
        }
        glClear(GL_COLOR_BUFFER_BIT);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_SHORT, indices.data());
        glFinish();
    };
    frame();
    for (auto _ : state)
        frame();
}

} // namespace

BENCHMARK(drawAsNodes)->Name("Sprites/runtime")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(drawWithSdlRenderer)->Name("Sprites/sdl_renderer")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(drawByHand)->Name("Sprites/raw")->UseRealTime()->Unit(benchmark::kMillisecond);
