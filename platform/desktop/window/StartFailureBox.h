#pragma once

#include "engine/host/qnHost.h"
#include "platform/desktop/host/StartFailure.h"

#include <filesystem>

namespace desktop {

/// The box that tells why the game cannot start, in the locale's language.
qnMessageBoxRequest startFailureBox(const StartFailure& failure, const Locale& locale);

/// The same for the window system's own box, whose fonts may have no Hangul: a Korean sentence is followed by the
/// English one, so that the box reads either way.
qnMessageBoxRequest plainStartFailureBox(const StartFailure& failure, const Locale& locale);

/// Tells the player why the game cannot start in a box, since one who starts it from a menu never sees standard error,
/// and waits for its answer. The box is drawn in the game's font, or in the system's copy of it in that file, and is
/// the window system's own where neither opens. Where there is no display, or only one that nobody sees, there is no
/// one to answer it, and nothing is shown.
void tellStartFailure(const StartFailure& failure, const Locale& locale, const std::filesystem::path& systemFont);

} // namespace desktop
