#pragma once

#include "runtime/core/Geometry.h"
#include "runtime/core/Ref.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace rt {

class Audio;
class Files;
class Fonts;
class HttpClient;
class Input;
class Renderer;
class Scene;
class Scheduler;
class TextureCache;
struct Image;

struct DirectorSettings {
    Vec2 windowSize{960, 640}; ///< In points. It never changes: a resized window scales the picture.
    bool useAudioDevice = false;
};

/// Owns the runtime's services and the running scene, and runs the frames. There is one at a time: see director().
/// A GL context is needed only to draw. It must be current from the first draw until the director is gone.
class Director {
public:
    /// No frame is longer than this, so that a stall never makes the game jump.
    static constexpr float MAX_FRAME_SECONDS = 0.1f;

    explicit Director(const DirectorSettings& settings = {});
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;
    ~Director();

    Vec2 windowSize() const { return m_windowSize; }
    /// The part of the window that no notch hides.
    Rect safeArea() const { return m_safeArea; }
    void setSafeArea(const Rect& area) { m_safeArea = area; }

    Scene* runningScene() const { return m_scene; }
    /// The scene takes over at the end of this frame, or at the start of the next if none runs yet.
    void replaceScene(Scene* scene);
    bool isReplacingScene() const { return m_nextScene != nullptr; }
    /// Destroys the scenes, what is posted and what is kept. Call it before destroying what their destructors use.
    void endScenes();
    /// Asks the host to end the program once this frame is over.
    void end() { m_ended = true; }
    bool hasEnded() const { return m_ended; }

    /// One frame, not drawn: input, actions, updates, timers, posted functions; scene replacement; release.
    void step(float seconds);
    /// One frame, drawn after the posted functions into a rectangle of the frame buffer, in pixels.
    void stepAndDraw(float seconds, const Rect& viewport);
    /// Draws the running scene as it stands. What lies outside the viewport becomes black.
    void draw(const Rect& viewport);
    /// Draws at one pixel a point, and reads the picture back.
    Image capture();
    std::uint64_t frameCount() const { return m_frames; }
    /// Of the last drawing.
    int drawCalls() const;

    /// While stopped, a step only moves a virtual clock.
    void stopAnimation() { m_animating = false; }
    void startAnimation() { m_animating = true; }
    bool isAnimating() const { return m_animating; }
    /// The seconds between frames that the host should aim at.
    float frameInterval() const { return m_frameInterval; }
    void setFrameInterval(float seconds) { m_frameInterval = seconds; }

    Files& files() { return *m_files; }
    Scheduler& scheduler() { return *m_scheduler; }
    Input& input() { return *m_input; }
    TextureCache& textures() { return *m_textures; }
    Fonts& fonts() { return *m_fonts; }
    Audio& audio() { return *m_audio; }
    HttpClient& http() { return *m_http; }

private:
    void runFrame(float seconds, const std::optional<Rect>& viewport);
    void switchScene();

    Vec2 m_windowSize;
    Rect m_safeArea;
    float m_frameInterval = 1.0f / 60;
    bool m_animating = true;
    bool m_ended = false;
    std::uint64_t m_frames = 0;

    std::unique_ptr<Files> m_files;
    std::unique_ptr<Scheduler> m_scheduler;
    std::unique_ptr<Input> m_input;
    std::unique_ptr<TextureCache> m_textures;
    std::unique_ptr<Fonts> m_fonts;
    std::unique_ptr<Audio> m_audio;
    std::unique_ptr<HttpClient> m_http;
    std::unique_ptr<Renderer> m_renderer;

    Ref<Scene> m_scene;
    Ref<Scene> m_nextScene;
};

/// The director that is alive.
Director& director();

} // namespace rt
