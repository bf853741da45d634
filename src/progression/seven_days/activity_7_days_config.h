#pragma once

#include "progression/events/rewards.h"

namespace game {

/// What a seven-day task counts: the first value of `MyEventType::Activity7Days`.
namespace seven_days_task {
inline constexpr int kNormalChapter = 1;
inline constexpr int kAccountLevel = 2;
inline constexpr int kOutfitLevel = 3;
inline constexpr int kOutfitStars = 4;
inline constexpr int kDecompose = 5;
inline constexpr int kAwakening = 6;
inline constexpr int kTalents = 7;
inline constexpr int kFashion = 8;
inline constexpr int kOutfitTier = 9;
inline constexpr int kOutfitJewels = 10;
inline constexpr int kPurchases = 11;
inline constexpr int kDiamondsSpent = 12;
inline constexpr int kLoginDays = 13;
inline constexpr int kHardChapter = 14;
inline constexpr int kRerolls = 15;
inline constexpr int kChests = 16;
/// Plus a grade from 3 to 6: the jewels of that grade made by combining.
inline constexpr int kCombinedJewels = 20;

constexpr bool IsJewelTask(int type) { return type >= kCombinedJewels + 3 && type <= kCombinedJewels + 6; }
}  // namespace seven_days_task

/// One task of the seven-day event.
class Activity7DaysConfig : public RewardRow {
public:
    void FormatTxtData(const RowData& row) override;

    /// Its text, for most types with the progress so far.
    std::string Caption(int attainNum) const;

    int days = 0;         ///< The day whose tab lists it, from 1.
    int targetType = 0;   ///< A `seven_days_task`.
    int targetLevel = 0;  ///< The progress that fulfils it.
    int targetInfo = 0;   ///< Its text's key.
};

/// A gift for event points, or the big award of the day `Id`.
class ActivityGiftConfig : public RewardRow {
public:
    void FormatTxtData(const RowData& row) override;

    int progress = 0;  ///< The points that a gift needs.
};

}  // namespace game
