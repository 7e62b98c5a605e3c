/*
 * Runs the frames and moves scenes through their life. step() and stepAndDraw() both go through
 * runFrame(), which differs only in whether it draws. A scene given to replaceScene() waits in
 * m_nextScene until switchScene() moves it to m_scene, and what it displaces goes to
 * keepUntilFrameEnd(), to be let go by releaseKeptObjects() as the frame's last act.
 */
#include "runtime/Director.h"

#include "runtime/audio/Audio.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Files.h"
#include "runtime/core/Log.h"
#include "runtime/core/Post.h"
#include "runtime/input/Input.h"
#include "runtime/net/HttpClient.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/Texture.h"
#include "runtime/scene/Layer.h"
#include "runtime/scene/Scheduler.h"
#include "runtime/text/Fonts.h"

#include <algorithm>
#include <cstdlib>

namespace rt {
namespace {

Director* g_director = nullptr;

} // namespace

Director& director()
{
    if (!g_director) {
        log(LogPriority::Fatal, "The runtime is used while no director is alive");
        std::abort();
    }
    return *g_director;
}

Director::Director(const DirectorSettings& settings)
    : m_windowSize(settings.windowSize), m_safeArea{{}, settings.windowSize}, m_files(std::make_unique<Files>()),
      m_scheduler(std::make_unique<Scheduler>()), m_input(std::make_unique<Input>()),
      m_textures(std::make_unique<TextureCache>()), m_fonts(std::make_unique<Fonts>()),
      m_audio(std::make_unique<Audio>(*m_files, settings.useAudioDevice)), m_http(std::make_unique<HttpClient>())
{
    g_director = this;
}

Director::~Director()
{
    // The scenes go while the services and director() still work, as their exit code may use both.
    endScenes();
    m_http.reset();
    dropPostedFunctions();
    g_director = nullptr;
}

void Director::replaceScene(Scene* scene)
{
    // A scene replaced before it took over is never entered.
    keepUntilFrameEnd(m_nextScene);
    m_nextScene = scene;
}

void Director::endScenes()
{
    // With nothing pending, switchScene() leaves the running scene and puts none in its place.
    m_nextScene.reset();
    switchScene();
    dropPostedFunctions();
    releaseKeptObjects();
    // What the destructors posted.
    dropPostedFunctions();
}

void Director::step(float seconds)
{
    runFrame(seconds, std::nullopt);
}

void Director::stepAndDraw(float seconds, const Rect& viewport)
{
    runFrame(seconds, viewport);
}

void Director::runFrame(float seconds, const std::optional<Rect>& viewport)
{
    // The clock takes the whole time, the scheduler a clamped one: a stall of 0.5 s moves a
    // virtual clock by 0.5 s but the game by 0.1 s.
    Clock::advance(seconds);
    if (!m_animating)
        return;
    if (!m_scene)
        switchScene();

    ++m_frames;
    m_input->dispatch();
    m_scheduler->step(std::clamp(seconds, 0.0f, MAX_FRAME_SECONDS));
    runPostedFunctions();
    if (viewport)
        draw(*viewport);
    // Comes after drawing, so a new scene is first seen in the next frame, and before the release,
    // so the old one goes in this frame.
    if (m_nextScene)
        switchScene();
    releaseKeptObjects();
}

void Director::switchScene()
{
    if (m_scene) {
        m_scene->exit();
        m_scene->endTasks();
        keepUntilFrameEnd(m_scene);
    }
    m_scene = std::move(m_nextScene);
    if (m_scene)
        m_scene->enter();
}

void Director::draw(const Rect& viewport)
{
    // Made at the first drawing, so that a director that only steps needs no GL context.
    if (!m_renderer)
        m_renderer = std::make_unique<Renderer>(m_windowSize);
    m_renderer->beginFrame(viewport);
    if (m_scene)
        m_scene->visit(*m_renderer, {});
    m_renderer->endFrame();
}

Image Director::capture()
{
    draw({{}, m_windowSize});
    return m_renderer->readPixels();
}

int Director::drawCalls() const
{
    return m_renderer ? m_renderer->drawCalls() : 0;
}

} // namespace rt
