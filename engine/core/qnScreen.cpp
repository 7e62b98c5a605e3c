/*
 * Derives the window's size class, the UI scales and the centring offset from the director's
 * window size, and keeps them in globals. The helpers for fonts and logging read these globals, so
 * initAppSizeInfo has to run first; until then the scales are 1.
 */
#include "engine/core/qnScreen.h"

#include "engine/core/qnLogger.h"
#include "engine/util/qnNumbers.h"
#include "runtime/Director.h"

#include <algorithm>
#include <array>

CVector2<float> g_fillScale{1, 1};
CVector2<float> g_defaultScale{1, 1};
CVector2<float> g_defaultScaleMax{1, 1};
CVector2<float> g_scaledCenterPos{0, 0};
CVector2<float> g_safeAreaOrigin{0, 0};
AppSizeType g_appSizeType = APP_SIZE_DEFAULT;

namespace {

constexpr CVector2<float> RETINA_SIZE{480, 320};
constexpr CVector2<float> SMALLEST_800_SIZE{800, 480};
constexpr CVector2<float> SMALLEST_WIDE_SIZE{1024, 600};
constexpr CVector2<float> FULL_HD_SIZE{1920, 1080};

/// By size class; the last class has no name.
constexpr std::array APP_SIZE_NAMES{"APP_SIZE_DEFAULT", "APP_SIZE_RETINA", "APP_SIZE_800", "APP_SIZE_1280",
                                    "APP_SIZE_FULLHD"};

constexpr float DRAW_PRIORITY_AT_BOTTOM = 10495760;
constexpr float DRAW_PRIORITY_PER_ROW = 10240;

// The tests run from the largest size down, so their order matters. 1280x720 covers 1024x600 and
// the design size, which gives APP_SIZE_1280; 1024x600 is too low for the design size and gives
// APP_SIZE_OTHER; 854x480 gives APP_SIZE_800.
AppSizeType classify(CVector2<float> window)
{
    const auto covers = [window](CVector2<float> size) { return window.x >= size.x && window.y >= size.y; };
    if (covers(FULL_HD_SIZE))
        return APP_SIZE_FULLHD;
    if (covers(SMALLEST_WIDE_SIZE))
        return covers(g_baseScreenSize) ? APP_SIZE_1280 : APP_SIZE_OTHER;
    if (!covers(SMALLEST_800_SIZE))
        return window == RETINA_SIZE ? APP_SIZE_RETINA : APP_SIZE_OTHER;
    if (window == g_baseScreenSize)
        return APP_SIZE_DEFAULT;
    return covers(g_baseScreenSize) ? APP_SIZE_OTHER : APP_SIZE_800;
}

void logSizeInfo(CVector2<float> window)
{
    qnLogger::log(LogLevel::Info, "window size = %f, %f", window.x, window.y);
    // APP_SIZE_OTHER is 5, one past the last of the five names.
    if (g_appSizeType != APP_SIZE_OTHER)
        qnLogger::log(LogLevel::Info, "app size %s", APP_SIZE_NAMES[g_appSizeType]);
    qnLogger::log(LogLevel::Info, "game window size  %.1f, %.1f", window.x, window.y);
    qnLogger::log(LogLevel::Info, "g_defaultScale x=%f, %f", g_defaultScale.x, g_defaultScale.y);
    qnLogger::log(LogLevel::Info, "g_scaledCenterPos x=%f, %f", g_scaledCenterPos.x, g_scaledCenterPos.y);
    qnLogger::log(LogLevel::Info, "g_fillScale x=%f, %f", g_fillScale.x, g_fillScale.y);
}

} // namespace

void initAppSizeInfo()
{
    const CVector2<float> window = rt::director().windowSize();
    g_appSizeType = classify(window);
    g_fillScale = window / g_baseScreenSize;
    // For a 1280x720 window the stretches are 1.333 and 1.125, so the UI scale is 1.125. The
    // design area then takes 1080x720, and the offset below becomes (100, 0).
    g_defaultScale = CVector2<float>(std::min(g_fillScale.x, g_fillScale.y));
    g_defaultScaleMax = CVector2<float>(std::max(g_fillScale.x, g_fillScale.y));
    g_scaledCenterPos = (window - g_baseScreenSize * g_defaultScale) * 0.5f;
    g_safeAreaOrigin = rt::director().safeArea().origin;
    logSizeInfo(window);
}

int getNpcDrawPriority(CVector2<float> position)
{
    // One point of height weighs 10240, more than the x of any ordinary window, so x only decides
    // within a row. Position (100, 200) gives 10495760 - 2048000 + 100 = 8447860.
    return truncateToInt(position.x + std::trunc(DRAW_PRIORITY_AT_BOTTOM - DRAW_PRIORITY_PER_ROW * position.y));
}

int getTextureFontSize(int size)
{
    // The fraction is dropped: size 20 at a scale of 1.125 gives 22.
    return static_cast<int>(size * g_defaultScale.x);
}
