#pragma once

#include <string>

/// The sounds with which the screens answer the player.
namespace UiSound {
inline constexpr const char* TAP = "sound/snd_ding";
inline constexpr const char* APPLIED = "sound/snd_menu_click";
inline constexpr const char* REFUSED = "sound/snd_menu_disable";
inline constexpr const char* GOT_ITEM = "sound/snd_eat_item";
inline constexpr const char* GOT_MONEY = "sound/snd_eat_money";
} // namespace UiSound

/// The tunes of the screens around the battle.
namespace Music {
inline constexpr const char* WORLD = "sound/bgm_world.mp3";
inline constexpr const char* STORY = "sound/bgm_intro.mp3";
} // namespace Music

/// At full volume, unless the player has switched sound off.
void playUiSound(const std::string& name);
