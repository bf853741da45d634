#pragma once

/// The text keys of the lobby and the shared popups; the texts are in content/ConfigTable/Language.d/lobby.table.
namespace game::text {

// Until a chest is free
inline constexpr int kFreeInHours = 1006;  ///< {0} hours, {1} minutes, {2} seconds.
inline constexpr int kFreeInDays = 1007;   ///< {0} days, {1} hours, {2} minutes.

// The continue prompt
inline constexpr int kRunInterrupted = 9028;
inline constexpr int kDiscardRun = 9029;
inline constexpr int kKeepRun = 9030;

inline constexpr int kHowItWorks = 10250;

// Drops
inline constexpr int kDroppedTop = 10027;
inline constexpr int kDroppedTrousers = 10028;
inline constexpr int kDroppedShoes = 10029;
inline constexpr int kBurger = 10042;
inline constexpr int kDroppedGold = 10043;

}  // namespace game::text
