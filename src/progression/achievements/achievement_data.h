#pragma once

#include "playerdata/save/user_persisten_base.h"

namespace game {

/// The saved state of the achievements.
class AchievementData : public UserPersistenBase {  // UNBUILT
public:
    std::string KEY() const override { return "AchievementData"; }
};

}  // namespace game
