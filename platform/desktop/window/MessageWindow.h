#pragma once

#include "engine/host/qnHost.h"
#include "runtime/core/Geometry.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct SDL_Window;

namespace desktop {

/// Where the parts of a message box lie, in the window system's units from its top-left corner, y down.
struct MessageLayout {
    rt::Vec2 size;
    float scale = 1; ///< Of the usual size: the one asked for, or less where the display is too small.
    rt::Vec2 titleCorner;
    rt::Vec2 textCorner;
    rt::Vec2 textSize;
    std::vector<rt::Rect> buttons; ///< In the order of the request's buttons.

    /// The index of the button under the point, if any.
    std::optional<int> buttonAt(rt::Vec2 point) const;
};

/// The name of the font that a box is drawn in: the game's, or where the pack's copy is missing or damaged, the
/// system's copy of it in that file. Nothing when neither can be opened.
std::optional<std::string> messageFont(const std::filesystem::path& systemFont);

/// Lays the box out in the font at so many times its usual size, or smaller until it fits the usable area of the
/// display.
MessageLayout layOutMessageBox(const qnMessageBoxRequest& box, const std::string& font, rt::Vec2 usable,
                               float scale = 1);

/// Shows the box in a window of its own, drawn in the game's font (messageFont), so that it reads in any language
/// whatever fonts and locale the window system has, and as large as the game's window makes the game's own texts; and
/// waits for its answer: the index of a button, where Return is the first and Escape or closing the box the last. The
/// keys then go to the parent again. Nothing when the font or the window cannot be had.
std::optional<int> runMessageWindow(const qnMessageBoxRequest& box, const std::filesystem::path& systemFont,
                                    SDL_Window* parent);

} // namespace desktop
