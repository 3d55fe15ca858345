#pragma once

/// The sounds that buttons and lists share across the game.
namespace zorvanta::sounds {

inline constexpr const char* menuClick = "sfx/common/menu-item-click.mp3";
inline constexpr const char* iconClick = "sfx/common/bottom icon click.mp3";
inline constexpr const char* close = "sfx/common/share close.mp3";
inline constexpr const char* camera = "sfx/common/camera.mp3";
inline constexpr const char* check = "sfx/common/check_sound.mp3";

}  // namespace zorvanta::sounds
