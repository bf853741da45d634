#pragma once

/// Constants of the game, and the size of the screen.
namespace game::GameConfig {

// In-app product ids
inline constexpr const char* ZhanShenLingId = "gp.kv.battlepass.499";    ///< The battle pass.
inline constexpr const char* ShouChongId = "gp.kv.firstchargepack.099";  ///< The first top-up pack.
inline constexpr const char* ChaoZhiJiJin = "gp.kv.valuepack.1099";      ///< The value fund.
inline constexpr const char* ChengZhangJiJin = "gp.kv.growthpack.1599";  ///< The growth fund.

/// Makes the chapter screen show every level unlocked.
inline constexpr bool isUnlockLevel = false;

// The screen that the interface is designed for, in pixels
inline constexpr int Width = 720;
inline constexpr int Height = 1559;

// The device's screen in pixels, and in percent of the above. All 0 until `Tools::GetScreenHeight` measures it.
inline float ScreenWidth = 0;
inline float ScreenHeight = 0;
inline float WidthScaling = 0;
inline float HeightScaling = 0;

}  // namespace game::GameConfig
