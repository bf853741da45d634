/*
 * Hands a sphere blow to `DamageManager` without a dealer, so no critical value, attack bonus or
 * lifesteal enters into it, and without tags to ignore.
 */
#include "combat/damage/blast_attack.h"

#include "combat/damage/damage_manager.h"

namespace game {

REGISTER_COMPONENT(BlastAttack);

void BlastAttack::Describe(Fields& fields) { fields.Method("TriggerBlast", this, &BlastAttack::TriggerBlast); }

void BlastAttack::TriggerBlast(Vec3 central, float blastRange, float atk) {
    DamageManager::CreaeteDamageSphere(central, blastRange, atk, nullptr, {}, {}, DamageType::Boom,
                                       DamageFromType::Skill);
}

}  // namespace game
