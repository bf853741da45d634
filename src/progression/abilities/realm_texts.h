#pragma once

/// The keys of the ability realm's texts.
namespace game::text {

inline constexpr int kRealmLevel = 531;  ///< {0} level.
inline constexpr int kAwakeningFailed = 9010;
inline constexpr int kAwaken = 10212;
inline constexpr int kNoAwakeningPotions = 10284;
inline constexpr int kChanceIsFull = 10292;

}  // namespace game::text
