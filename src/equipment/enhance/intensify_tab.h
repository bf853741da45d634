#pragma once

/// The tabs of the enhance screen.
namespace game::intensify_tab {

inline constexpr int kLevel = 1;
inline constexpr int kStar = 2;
inline constexpr int kReroll = 3;
inline constexpr int kFuse = 4;
inline constexpr int kPreview = 5;  ///< The reroll tab, while drawn lines wait for a decision.

}  // namespace game::intensify_tab
