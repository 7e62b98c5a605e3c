/*
 * Names the picture of each button, so that code which looks for a button on the screen need not
 * repeat its path.
 */
#pragma once

/// The pictures by which the bot and the tests know the buttons. A tab has its picture only while another is selected.
namespace pilot::Button {

inline constexpr const char* WORLD_MAP = "uiworld/wui_2";
inline constexpr const char* QUICK_START = "uiworld/wui_1";
// The numbers do not follow the order of the names here, so take care when adding one.
inline constexpr const char* HOME = "ui/pausebutton_4.png";
inline constexpr const char* RETRY = "ui/pausebutton_0.png";
inline constexpr const char* NEXT = "ui/pausebutton_2.png";
inline constexpr const char* RESUME = "ui/pausebutton_3";

inline constexpr const char* TALK = "ui/ui_2.png";
inline constexpr const char* YES = "ui/button_5";
inline constexpr const char* NO = "ui/button_4";

inline constexpr const char* UPGRADES = "uiworld/wui_0";
// The tabs go up by two, from 1 for the castle to 11 for the troops. The selected tab cannot be
// found by its picture.
inline constexpr const char* CASTLE_TAB = "ui/tbutton_1";
inline constexpr const char* HERO_TAB = "ui/tbutton_3";
inline constexpr const char* WEAPON_TAB = "ui/tbutton_5";
inline constexpr const char* SKILL_TAB = "ui/tbutton_7";
inline constexpr const char* MAGIC_TAB = "ui/tbutton_9";
inline constexpr const char* TROOP_TAB = "ui/tbutton_11";

// These share one series of pictures with YES and NO above, which are 5 and 4.
inline constexpr const char* UPGRADE = "ui/button_0";
inline constexpr const char* EQUIP = "ui/button_1";
inline constexpr const char* REPAIR = "ui/button_2";
inline constexpr const char* BUY = "ui/button_3";
inline constexpr const char* SELL = "ui/sellbutton_0";
inline constexpr const char* CLOSE = "ui/button_x.png";

} // namespace pilot::Button
