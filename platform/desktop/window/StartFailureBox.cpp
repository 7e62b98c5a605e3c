/*
 * Words a start failure as a message box and shows it, first in a window drawn through the runtime
 * and, if that cannot be had, in SDL's own box. Video is started just for this and stopped again
 * afterwards.
 */
#include "platform/desktop/window/StartFailureBox.h"

#include "platform/desktop/window/MessageWindow.h"
#include "platform/desktop/window/Window.h"
#include "runtime/Director.h"
#include "runtime/core/Log.h"

#include <SDL.h>

namespace desktop {

qnMessageBoxRequest startFailureBox(const StartFailure& failure, const Locale& locale)
{
    const bool korean = locale.isKorean();
    // The empty second label leaves one button, so Return, Escape and closing the box all answer
    // 0.
    return {korean ? "스톤휠을 시작할 수 없습니다" : "Stonewheel cannot start", failure.sentenceIn(locale),
            korean ? "확인" : "OK", ""};
}

qnMessageBoxRequest plainStartFailureBox(const StartFailure& failure, const Locale& locale)
{
    qnMessageBoxRequest box = startFailureBox(failure, locale);
    if (locale.isKorean())
        box.message += std::string("\n\n") + failure.what();
    return box;
}

void tellStartFailure(const StartFailure& failure, const Locale& locale, const std::filesystem::path& systemFont)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return;
    // The driver can be asked for only now: before video starts there is none.
    if (!isOnUnseenDriver()) {
        // The box's texts are laid out by the runtime, whose director went down with the start.
        const rt::Director director;
        // Tests whether there was an answer, not which: button 0 still counts as shown.
        if (!runMessageWindow(startFailureBox(failure, locale), systemFont, nullptr)) {
            const qnMessageBoxRequest box = plainStartFailureBox(failure, locale);
            if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, box.title.c_str(), box.message.c_str(), nullptr) != 0)
                rt::log(rt::LogPriority::Warning, std::string("Cannot show a message box: ") + SDL_GetError());
        }
    }
    // The block above has ended, so the director is gone before video stops.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace desktop
