/*
 * Names the fields under which the unlock rules are stored, so renaming a string breaks the match
 * with existing data.
 */
#include "progression/unlocks/unlock_info.h"

namespace game {

REGISTER_ASSET(UnlockInfo);

void Unlock::Describe(Fields& fields) {
    fields("key", key);
    fields("unlockLevel", unlockLevel);
    fields("tips", tips);
}

void UnlockInfo::Describe(Fields& fields) { fields("unlocks", unlocks); }

}  // namespace game
