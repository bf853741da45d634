#pragma once

#include "combat/buffs/buff_info.h"
#include "combat/damage/damage_manager.h"

namespace game {

/// A chance that a main shot is followed by a second hit, which sets off none of the dealer's buffs.
class BuffInfo_DoDamageAgain : public BuffInfo_OnAfterDamage {
public:
    void Describe(Fields& fields) override;
    void OnAfterDamage(BuffHandle& handle, Ref<BaseEntity> self, Ref<BaseEntity> target, bool isMainBallistic) override;

    float againP = 0;
    float lateTime = 0;         ///< Seconds until the second hit.
    DamageSendInfo damageInfo;  ///< Its `damage` is a multiple of the dealer's attack.
    int effectIndex = -1;
};

/// An explosion where an enemy fell. The enemy's death sets it off, not a hook.
class BuffInfo_KillDoDamage : public BuffInfo_OnAfterDamage {
public:
    void Describe(Fields& fields) override;
    void OnAfterDamage(BuffHandle&, Ref<BaseEntity>, Ref<BaseEntity>, bool) override {}

    /// Explodes at `target` on behalf of `self`, unless it is given a handle.
    void DoDamage(Shared<BuffHandle> handle, Ref<BaseEntity> self, Vec3 target) const;

    DamageManager::ShpereDamageInfo damageInfo;  ///< `center` is an offset, `atk` a multiple of the dealer's attack.
    int effectInfoIndex = -1;

private:
    void Explode(Ref<BaseEntity> self, Vec3 target) const;
};

}  // namespace game
