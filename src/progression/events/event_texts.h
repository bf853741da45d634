#pragma once

#include "foundation/localisation/text_keys.h"

/// The keys of content/ConfigTable/Language.d/events.table that code uses.
namespace game::text {

// Achievements. {0} is the tier's condition, except in the first.
inline constexpr int kFeatStage = 23;  ///< {0} chapter name, {1} level, {2} difficulty.
inline constexpr int kFeatChests = 24;
inline constexpr int kFeatAccountLevel = 25;
inline constexpr int kFeatOutfitLevel = 26;
inline constexpr int kFeatDecompose = 27;
inline constexpr int kFeatTalents = 28;
inline constexpr int kFeatOutfitStars = 51;
inline constexpr int kFeatOutfitTier = 52;
inline constexpr int kFeatOpen = 30;
inline constexpr int kFeatClaimed = 32;

// Funds
inline constexpr int kValueFundDay = 75;     ///< {0} day.
inline constexpr int kGrowthFundLevel = 76;  ///< {0} level.

// Theme event and Halloween
inline constexpr int kEventPackSoldOut = 94;
inline constexpr int kEventTierClaimed = 4009;
inline constexpr int kEventExchange = 4014;
inline constexpr int kEventExchangeUsedUp = 4015;

// Seven-day event
inline constexpr int kBigAwardCaption = 10378;  ///< {0} day.
inline constexpr int kGiftCaption = 10405;      ///< {0} points.
inline constexpr int kDayNotOpen = 10407;       ///< {0} day.
inline constexpr int kKeepPlaying = 10408;

/// The word for the star band that a task's target stands for.
constexpr int StarBandWord(int target) {
    switch (target) {
        case 2: return 10380;
        case 3: return 10381;
        case 4: return 10382;
        case 6: return 10393;
        case 7: return 10394;
        case 8: return 10395;
        default: return 10392;
    }
}

}  // namespace game::text
