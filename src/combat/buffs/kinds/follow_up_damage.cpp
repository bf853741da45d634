/*
 * Deals extra damage after a hit or a kill, sized by the dealer's attack at the moment the blow is
 * built. The second hit is rolled in the after-damage hook and may be put off by a timer, while
 * the explosion waits for a call to DoDamage.
 */
#include "combat/buffs/kinds/follow_up_damage.h"

#include "combat/effects/effect_manager.h"
#include "combat/entity/base_entity.h"
#include "combat/skills/skill_update.h"
#include "foundation/time/my_time_manager.h"
#include "foundation/util/tools.h"

namespace game {

REGISTER_ASSET(BuffInfo_DoDamageAgain);
REGISTER_ASSET(BuffInfo_KillDoDamage);

void BuffInfo_DoDamageAgain::Describe(Fields& fields) {
    BuffInfo::Describe(fields);
    fields("againP", againP);
    fields("lateTime", lateTime);
    fields("damageInfo", damageInfo);
    fields("effectIndex", effectIndex);
}

void BuffInfo_DoDamageAgain::OnAfterDamage(BuffHandle&, Ref<BaseEntity> self, Ref<BaseEntity> target,
                                           bool isMainBallistic) {
    // The roll comes last, so side shots and targets already dead never reach it.
    if (!isMainBallistic || target->baseInfo->Hp() <= 0 || !Tools::RandomBool(againP)) return;

    DamageSendInfo blow = damageInfo;
    // A damage of 0.5 and an attack of 200 make a blow of 100; working on a copy leaves the
    // asset's 0.5 for the next one.
    blow.damage *= self->baseInfo->Atk();
    blow.ignoreSenderBuff = true;
    const auto strike = [self, target, blow] {
        // Checked as the blow lands, because either entity may be gone after the delay.
        if (self && target) DamageManager::TransmitDamage(self, target, blow);
    };
    if (lateTime > 0) {
        MyTimeManager::AddTimeTask(lateTime, [strike] { OutsidePause(strike); });
    } else {
        strike();
    }
    // Plays at once, even when the hit itself is delayed.
    if (HasEffect(effectIndex))
        EffectManager::PlayEffect(EffectInfos.at(effectIndex), self->Object(), target->Object());
}

void BuffInfo_KillDoDamage::Describe(Fields& fields) {
    BuffInfo::Describe(fields);
    fields("damageInfo", damageInfo);
    fields("effectInfoIndex", effectInfoIndex);
}

void BuffInfo_KillDoDamage::DoDamage(Shared<BuffHandle> handle, Ref<BaseEntity> self, Vec3 target) const {
    if (!handle) OutsidePause({self, [this, self, target] { Explode(self, target); }});
}

void BuffInfo_KillDoDamage::Explode(Ref<BaseEntity> self, Vec3 target) const {
    DamageManager::ShpereDamageInfo blast = damageInfo;
    blast.self = self;
    blast.center += target;
    blast.atk *= self->baseInfo->Atk();
    DamageManager::DoSphereDamage(blast);
    if (HasEffect(effectInfoIndex)) {
        EffectManager::PlayEffect(EffectInfos.at(effectInfoIndex), self->Object(), nullptr, target);
    }
}

}  // namespace game
