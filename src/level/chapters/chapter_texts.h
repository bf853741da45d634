#pragma once

namespace game::text {

inline constexpr int kComingSoon = 48;
inline constexpr int kChapterLocked = 49;
inline constexpr int kChapterNumber = 10070;  ///< {0} two digits.

}  // namespace game::text
