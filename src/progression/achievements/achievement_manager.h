#pragma once

#include "foundation/singletons/base_singlton.h"
#include "progression/achievements/achievement_data.h"

namespace game {

/// Claims achievements. Their rewards are queued for the popup, which the caller opens.
class AchievementManager : public BaseSinglton<AchievementManager> {
public:
    using Achievement = AchievementData::Achievement;

    void Init() override;

    const std::vector<Shared<Achievement>>& achievements() const { return achievementData->GetAchievements(); }
    /// The current tiers on that tab.
    std::vector<Shared<AchieventConfig>> GetAchieventConfigs(int type) const;
    /// Those that are reached and not claimed, on any tab.
    std::vector<Shared<Achievement>> Claimable() const;

    /// Claims one, which the caller has checked.
    void Get(const Shared<Achievement>& ac);
    /// Claims one tier of every chain that has one waiting, and returns whether any had.
    bool GetAward();
    void GetAll();
    /// Moves a claimed achievement on to its chain's next tier, if there is one.
    void GetLater(const Shared<Achievement>& ac);
    /// Runs the seven-day event's check that matches an outfit chain.
    static void GetEquipAchievement(int achievementKey);

    /// Switches the dots of both tabs, and returns whether either is lit.
    bool IsMayGetAch() const;
    /// Lights the dot of that tier's tab.
    static void ActiveRedpoint(const std::string& id);

    Shared<AchievementData> achievementData;
};

}  // namespace game
