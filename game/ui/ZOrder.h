#pragma once

/// The z-orders that all screens share. For whatever answers the back key, the z-order is also its priority.
namespace ZOrder {
inline constexpr int MENU = 1000; ///< The buttons of a screen or a window, over its pictures.
inline constexpr int HUD = 10000;
inline constexpr int WINDOW = 200000000;
inline constexpr int POPUP = 300000000; ///< Also a window over a window, and what shows an acquired item.
inline constexpr int NOTICE = 400000000;
inline constexpr int TALK = 500000000;
inline constexpr int HUD_HAND_ARROW = 500000001;
inline constexpr int HAND_ARROW = 500000999;
inline constexpr int MAP_CUT_SCENE = 999999989;
inline constexpr int COVER = 999999999; ///< Pause, result, cut-scenes and fades.
} // namespace ZOrder
