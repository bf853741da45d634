/*
 * Names the fields of a level's placement data, which nests from the asset through batches and
 * placements down to behaviours.
 */
#include "level/tasks/creat_info.h"

namespace game {

REGISTER_ASSET(CreatInfo);

void ExecuteBehaviors::Describe(Fields& fields) { fields("executeId", executeId); }

void Creat::Describe(Fields& fields) {
    fields("Name", Name);
    fields("creatType", creatType);
    fields("gamePropConfigId", gamePropConfigId);
    fields("killGroupsIndex", killGroupsIndex);
    fields("killObjectIndex", killObjectIndex);
    fields("activateConditionId", activateConditionId);
    fields("isHide", isHide);
    fields("hideConditionId", hideConditionId);
    fields("activeteIsLockHp", activeteIsLockHp);
    fields("executeBehaviors", executeBehaviors);
}

void CreatBatch::Describe(Fields& fields) { fields("creats", creats); }

// The key is the same as in a batch, but here it holds the batches, not the placements.
void CreatInfo::Describe(Fields& fields) { fields("creats", creats); }

}  // namespace game
