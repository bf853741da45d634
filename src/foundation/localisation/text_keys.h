#pragma once

/// The keys of the texts that several features share; the texts are in content/ConfigTable/Language.d/common.table.
/// Each feature names its own keys in a header of its own, in this namespace.
namespace game::text {

// Difficulties
inline constexpr int kDifficultyNormal = 10001;
inline constexpr int kDifficultyHard = 44;
inline constexpr int kDifficultyNightmare = 45;

// Buttons and titles
inline constexpr int kClaim = 29;
inline constexpr int kLocked = 31;
inline constexpr int kPurchased = 85;
inline constexpr int kRefresh = 1051;
inline constexpr int kNotice = 10072;
inline constexpr int kRemaining = 10097;        ///< Labelled with a count.
inline constexpr int kLabelled = 10098;         ///< {0} label, {1} value, with the colon of the language.
inline constexpr int kCurrencySign = 10241;     ///< Goes before a price.
inline constexpr int kDaysHoursMinutes = 4016;  ///< {0} days, {1} hours, {2} minutes.
inline constexpr int kUnlocksAt = 10496;        ///< {0} chapter, {1} level.

// Items
inline constexpr int kTier = 504;  ///< {0} tier.
inline constexpr int kSizeSmall = 10221;
inline constexpr int kSizeMedium = 10222;
inline constexpr int kSizeLarge = 10223;
inline constexpr int kJewelAtTopGrade = 10291;

// Shortfalls
inline constexpr int kNotEnoughGems = 528;
inline constexpr int kNotEnoughCultivation = 9015;
inline constexpr int kNotEnoughAwakenStones = 10345;
inline constexpr int kNotEnoughTalentEnergy = 10346;

// Over a fighter's head
inline constexpr int kBlocked = 9025;
inline constexpr int kImmune = 9026;
inline constexpr int kLevelUp = 10094;

/// The grade word of a buff quality from 1 to 3.
constexpr int BuffGrade(int quality) { return 10252 + quality; }

}  // namespace game::text
