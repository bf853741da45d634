#pragma once

#include "foundation/singletons/singleton.h"
#include "foundation/types/level_types.h"
#include "foundation/types/talent_attribute_bonus.h"

namespace game {

/// The waves of one kind of dungeon.
struct FubenConFig {
    int everyWaveNum = 0;  ///< Enemies in a wave.
    int waveNum = 0;
};

/// The rules of the talents, whose levels are in the saved record, and the state of the dungeon that is being played.
class GlobalData : public Singleton<GlobalData> {
public:
    // Talents. The talent page enforces the limits.

    /// Worked out afresh from the levels.
    TalentAttributeBonus talentAttribute();
    int GetTalentLevel(int talentId) const;
    /// The levels bought since the last reset.
    int AddTalentCount() const;
    void SetAddTalentCount(int value);
    void AddTalentLevel(int talentId);
    void ResetTalentLevel();
    /// The talent energy that the next level costs, whichever talent gets it.
    int GetCostOfTalentLevelUp() const { return _baseCost * (AddTalentCount() + 1); }
    /// What all the bought levels have cost.
    int GetAllCostOfTalen() const;
    /// Scales a value by the account's level.
    int GetBossProperty(int baseValue) const;

    // The dungeon

    /// Counts a kill, which may start the next wave or end the run.
    void CheckFubenProgress();
    /// Clears the counts of kills and waves.
    void Reset();

    bool isFuben = false;  ///< A run is in progress.
    int killCount = 0;
    FubenType fubenType = FubenType::Jinbi;
    FubenConFig fuben_1{9, 1};   ///< Gold.
    FubenConFig fuben_2{6, 5};   ///< Experience.
    FubenConFig fuben_3{10, 5};  ///< Equipment.
    FubenConFig fuben_4{1, 10};  ///< Solo.
    FubenConFig curFubenCfg;
    int curKillNum = 0;
    int curWaveCount = 0;  ///< Waves that are over.

private:
    static constexpr int _baseCost = 200;
    static constexpr float _costFactor = 0.8f;
    static constexpr float _costPowerNum = 1.5f;

    TalentAttributeBonus _talentAttribute;
};

}  // namespace game
