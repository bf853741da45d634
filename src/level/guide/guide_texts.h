#pragma once

namespace game::text {

// The tutorial's tips
inline constexpr int kTipWalk = 10436;
inline constexpr int kTipShoot = 10438;
inline constexpr int kTipClearTheStreet = 10440;

inline constexpr int kGuideName = 10472;

}  // namespace game::text
