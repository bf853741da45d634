#pragma once

#include <vector>

#include "foundation/types/level_difficulty.h"
#include "playerdata/save/user_persisten_base.h"
#include "progression/events/goal_progress.h"

namespace game {

class AchieventConfig;

/// The saved state of the achievements: the current tier of each chain. One that the table no longer has is passed
/// over.
class AchievementData : public UserPersistenBase {
public:
    /// The progress of one achievement, which stores the account's record when claimed.
    class Achievement : public GoalProgress {
    public:
        /// Stores the account's record.
        void SetIsGet(bool value);
    };

    /// An amount that holds for every tier up to the condition `con`.
    struct AchievementInfo {
        int num = 0;
        int con = 0;
    };

    /// Plus the chapter, this is the chain of its levels.
    static int GetLevelDiffId(LevelDifficulty difficulty);

    std::string KEY() const override { return "AchievementData"; }
    void Describe(Fields& fields) override;
    /// Only a new record is given the table's chains.
    void Init() override;

    /// Adds to, or else sets, the progress of that chain.
    void UpdateAchievement(int type, int num, bool isAdd, bool typeAdd);
    void UpdateAchievement(int type, const std::vector<AchievementInfo>& infos);

    const std::vector<Shared<Achievement>>& GetAchievements() const { return achievements; }
    Shared<Achievement> GetAchievement(const std::string& id) const;
    Shared<Achievement> AddAchievements(const std::string& id);
    /// The current tier of that row's chain.
    Shared<AchieventConfig> GetMaxData(const Shared<AchieventConfig>& config) const;

    // Rows by id; each gives nothing if there is none.
    static std::string CreateId(const Shared<AchieventConfig>& config);
    static Shared<AchieventConfig> StringIdToConfigId(const std::string& id);
    /// The next tier.
    static Shared<AchieventConfig> GetMaxConfig(const std::string& id);
    /// The next tier, or else the one before.
    static Shared<AchieventConfig> GetConfigIdNext(const std::string& id, bool& isNext);

    // Repairs for a changed table
    /// Moves claimed tiers on, and those that the table has lost to their nearest neighbour.
    void GetNowAchievent();
    /// Keeps one achievement of each chain: that of the lowest tier.
    void VerifyRemoveAchievement();

private:
    void OnProgress(int type, int num, bool isAdd, bool typeAdd) { UpdateAchievement(type, num, isAdd, typeAdd); }
    static void MoveToNearestTier(Achievement& achievement);

    std::vector<Shared<Achievement>> achievements;
};

}  // namespace game
