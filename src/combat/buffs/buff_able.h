#pragma once

#include "combat/damage/damage_info.h"
#include "foundation/types/entity_prop_name.h"

namespace game {

/// The buffs that an entity carries.
class BuffAble : public Component {  // UNBUILT
public:
    struct BuffWithInfo {
        Ref<BaseEntity> Sender;
    };

    void AddBuff(const std::string& /*name*/, BuffWithInfo /*withInfo*/ = {},
                 const std::string& /*tempJsonData*/ = {}) {}

    void InvokeOnSendDamageBefore(Ref<BaseEntity>, Ref<BaseEntity>, DamageSendInfo&) {}
    void InvokeOnSendDamageAfter(Ref<BaseEntity>, Ref<BaseEntity>, DamageSendInfo&, DamageReceiveInfo&) {}
    void InvokeOnReceiveDamageInfo(Ref<BaseEntity>, Ref<BaseEntity>, DamageReceiveInfo&) {}
    void InvokeOnAfterDamage(Ref<BaseEntity>, Ref<BaseEntity>, bool /*isMainBallistic*/) {}

    /// The sum of `value` over that attribute's entries in every carried `BuffInfo_ChangeProp`, whatever their
    /// calculation and stacks.
    float SumChangePropValues(EntityPropName /*prop*/) const { return 0; }
};

}  // namespace game
