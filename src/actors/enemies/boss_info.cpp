/*
 * Binds an enemy's attributes to the keys that its template uses, the inherited ones first through
 * BaseInfo. The keys are data: renaming one, odd spelling included, cuts the field off from
 * templates that already set it.
 */
#include "actors/enemies/boss_info.h"

namespace game {

REGISTER_COMPONENT(BossInfo);

void BossInfo::Describe(Fields& fields) {
    BaseInfo::Describe(fields);
    fields("bossInfoID", bossInfoID);
    fields("nameKey", nameKey);
    fields("hPShowID", hPShowID);
    fields("roundsRande", roundsRande);
    fields("roundsCentralPos", roundsCentralPos);
    fields("InitCentralPos", InitCentralPos);
    fields("StandToRoundsTime", StandToRoundsTime);
    fields("OnDmageEffectPositionOffset", OnDmageEffectPositionOffset);
    fields("DeathSoundID", DeathSoundID);
    fields("BearAttackSoundID", BearAttackSoundID);
    fields("OnDeathUsedSkillIndex", OnDeathUsedSkillIndex);
    fields("propAssetId", propAssetId);
    fields("deathRecycleTime", deathRecycleTime);
}

}  // namespace game
