#pragma once

#include "foundation/types/level_difficulty.h"
#include "playerdata/save/user_persisten_base.h"

namespace game {

/// The saved state of the achievements.
class AchievementData : public UserPersistenBase {  // UNBUILT
public:
    static int GetLevelDiffId(LevelDifficulty difficulty) {
        if (difficulty == LevelDifficulty::Nightmare) return 10800;
        return difficulty == LevelDifficulty::Difficult ? 10700 : 10100;
    }

    std::string KEY() const override { return "AchievementData"; }
};

}  // namespace game
