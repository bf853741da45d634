#pragma once

#include "foundation/singletons/singleton.h"
#include "foundation/types/level_types.h"
#include "foundation/types/talent_attribute_bonus.h"

namespace game {

/// The talent levels and the state of the dungeon that is being played.
class GlobalData : public Singleton<GlobalData> {  // UNBUILT
public:
    int AddTalentCount() const { return 0; }
    int GetCostOfTalentLevelUp() const { return 0; }

    TalentAttributeBonus talentAttribute() { return {}; }
    void CheckFubenProgress() {}

    bool isFuben = false;
    FubenType fubenType = FubenType::Jinbi;
};

}  // namespace game
