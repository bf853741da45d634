/*
 * Rates the player's progress by counting the milestones reached in fixed lists.
 */
#include "shop/store/store_progress.h"

#include "playerdata/account/user_data_manager.h"

namespace game {

namespace {

/// A chapter and the levels passed in it.
using Milestone = std::pair<int, int>;

// Each list must stay in ascending order, because `Reached` does a binary search on it.
constexpr Milestone kBoxLevelUps[] = {{1, 10}, {2, 10}, {3, 5}, {4, 10}, {5, 3}, {6, 10}, {7, 10}, {8, 5}, {9, 10}};
constexpr Milestone kMarketRises[] = {{3, 0}, {5, 0}};
constexpr Milestone kGiftGrades[] = {{1, 15}, {3, 4}, {4, 29}, {5, 9}, {7, 15}, {9, 4}};

int Reached(std::span<const Milestone> milestones, const StoreProgress& progress) {
    const Milestone player{progress.chapter, progress.passedLevels};
    // Pairs compare by chapter first and then by levels, and an equal milestone counts as reached.
    // Four levels in chapter 3 pass {1, 10} and {2, 10} but not {3, 5}, so the box level is 3.
    return static_cast<int>(std::ranges::upper_bound(milestones, player) - milestones.begin());
}

}  // namespace

StoreProgress StoreProgress::OfPlayer() {
    const Chapter current = Account().GetLockMaxLevel();
    return {current.chapterData.chapter, current.chapterDataSava->passLevel};
}

int StoreProgress::BoxLevel() const { return 1 + Reached(kBoxLevelUps, *this); }

int StoreProgress::MarketFactor() const { return 1 + Reached(kMarketRises, *this); }

int StoreProgress::GiftGrade() const { return Reached(kGiftGrades, *this); }

}  // namespace game
