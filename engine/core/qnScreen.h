#pragma once

#include "engine/core/qnTypes.h"

/// The size class of the window.
enum AppSizeType { APP_SIZE_DEFAULT, APP_SIZE_RETINA, APP_SIZE_800, APP_SIZE_1280, APP_SIZE_FULLHD, APP_SIZE_OTHER };

/// The size that every screen is designed for, in points.
inline constexpr CVector2<float> g_baseScreenSize{960, 640};
inline constexpr float g_screenRatio = g_baseScreenSize.x / g_baseScreenSize.y;

extern CVector2<float> g_fillScale;       ///< Stretches the design size over the window, axis by axis.
extern CVector2<float> g_defaultScale;    ///< The UI scale: the smaller stretch, on both axes.
extern CVector2<float> g_defaultScaleMax; ///< The larger stretch, on both axes.
extern CVector2<float> g_scaledCenterPos; ///< The offset that centres the scaled design area.
extern CVector2<float> g_safeAreaOrigin;  ///< The inset left by a notch.
extern AppSizeType g_appSizeType;

/// Computes the globals above from the window. Runs before any screen is laid out.
void initAppSizeInfo();

/// The local z-order of a unit: lower on the screen is in front, and at one height further right is.
int getNpcDrawPriority(CVector2<float> position);

/// A font size multiplied by the UI scale.
int getTextureFontSize(int size);

/// A few letters of each script that the game writes in, which its font must draw.
constexpr const char* FONT_SAMPLE_LETTERS = "Ag0가힣";

/// The game's font file, or the empty name that stands for the system font.
constexpr const char* TEXTURE_FONT_NAME(bool useGameFont)
{
    return useGameFont ? "font/NanumGothicBold.otf" : "";
}
