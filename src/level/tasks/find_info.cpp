/*
 * Names the fields of a level's find targets, with the list in the asset and the details in each
 * entry.
 */
#include "level/tasks/find_info.h"

namespace game {

REGISTER_ASSET(FindInfo);

void FindObjectInfo::Describe(Fields& fields) {
    fields("name", name);
    fields("prefab", prefab);
    fields("levelPropConfigId", levelPropConfigId);
    fields("triggerTime", triggerTime);
    fields("effect", effect);
    fields("effectType", effectType);
    fields("afterType", afterType);
}

void FindInfo::Describe(Fields& fields) { fields("findObjectInfos", findObjectInfos); }

}  // namespace game
