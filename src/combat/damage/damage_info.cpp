/*
 * Names the fields of a blow for `Fields`, and switches the flags that make up true damage as one
 * group.
 */
#include "combat/damage/damage_info.h"

namespace game {

void DamageSendInfo::Describe(Fields& fields) {
    fields("damage", damage);
    fields("type", type);
    fields("fromType", fromType);
    fields("hitPosition", hitPosition);
    fields("hitFromPosition", hitFromPosition);
    fields("ignoreCritical", ignoreCritical);
    fields("ignoreDefaese", ignoreDefaese);
    fields("ignoreAddDamage", ignoreAddDamage);
    fields("ignoreTransmit", ignoreTransmit);
    fields("RepleMotion", RepleMotion);
    fields("RepleDuration", RepleDuration);
    fields("ignoreSenderBuff", ignoreSenderBuff);
    fields("ignoreHemophagia", ignoreHemophagia);
    fields("ignoreReciverBuff", ignoreReciverBuff);
    fields("ignoreReturnBuff", ignoreReturnBuff);
    fields("ignoreFlowDamageInfo", ignoreFlowDamageInfo);
    fields("ignoreReduceDamage", ignoreReduceDamage);
    fields("ignorePropMiss", ignorePropMiss);
    fields("withBuffNames", withBuffNames);
}

// All six flags get the same value, so passing false also clears one that was set on its own
// before. Call this first and set single flags afterwards.
void DamageSendInfo::SetTrueDamage(bool b) {
    ignoreSenderBuff = ignoreReciverBuff = ignoreDefaese = ignoreReduceDamage = ignorePropMiss = ignoreCritical = b;
}

}  // namespace game
