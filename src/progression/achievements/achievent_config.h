#pragma once

#include "progression/events/rewards.h"

namespace game {

/// The ids of the achievements' chains: the first value of `MyEventType::Achievement`.
namespace achievement_chain {
// Plus the chapter: the highest level won
inline constexpr int kNormalLevels = 10100;
inline constexpr int kHardLevels = 10700;
inline constexpr int kNightmareLevels = 10800;

inline constexpr int kChests = 10201;
inline constexpr int kAccountLevel = 10301;
inline constexpr int kDecompose = 10501;
inline constexpr int kTalents = 10601;
// Nothing reports these three.
inline constexpr int kOutfitLevel = 10401;
inline constexpr int kOutfitTier = 10402;
inline constexpr int kOutfitStars = 10403;
}  // namespace achievement_chain

/// One tier of a chain of achievements. Its key is `condition`, "_" and `achiecentType`.
class AchieventConfig : public BaseContent {
public:
    void FormatTxtData(const RowData& row) override;

    RewardLists Rewards() const { return {awardName, awardType, award}; }

    std::string name;       ///< Never read.
    int aType = 0;          ///< Its tab.
    int achiecentType = 0;  ///< Its chain.
    int condition = 0;      ///< Its place in the chain. Where it equals the target, progress is carried into the tier.
    int targetNum = 0;
    std::vector<std::string> awardName;
    std::vector<int> awardType;
    std::vector<int> award;
};

/// A row of the task table, which is loaded but not used.
class TaskConfig : public RewardRow {
public:
    void FormatTxtData(const RowData& row) override;

    int taskType = 0;
    int targetNum = 0;
    std::string guideType;
};

}  // namespace game
