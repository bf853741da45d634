#pragma once

/// The body fashions, by id. Some change how the hero fights.
namespace game::body_fashion {

inline constexpr int kVampire = 1001;
inline constexpr int kSuit = 1002;
inline constexpr int kCowboy = 1003;
inline constexpr int kClown = 1004;
inline constexpr int kDeathGod = 1005;

/// 0 for none. It counts as worn even while fashions are hidden.
int Worn();
/// The same, but 0 while fashions are hidden.
int Shown();

}  // namespace game::body_fashion
