#pragma once

#include "combat/buffs/buff_info.h"

namespace game {

/// A chance that its carrier's blows knock the victim back.
class BuffInfo_Repel : public BuffInfo_OnDamageSend {
public:
    NESTED_ENUM(ConditionType, AllDamage, Critical);
    /// Away from the dealer, or from where the blow struck.
    NESTED_ENUM(MotionType, SelfToTarget, DamagePositionToTarget);

    void Describe(Fields& fields) override;
    void OnSendDamageBefore(BuffHandle& handle, Ref<BaseEntity> self, Ref<BaseEntity> receiver,
                            DamageSendInfo& info) override;
    void OnSendDamageAfter(BuffHandle& handle, Ref<BaseEntity> self, Ref<BaseEntity> receiver, DamageSendInfo& info,
                           DamageReceiveInfo& receiveInfo, int interval) override;

    /// The velocity of the knock-back.
    Vec3 GetMotion(Ref<BaseEntity> sender, Ref<BaseEntity> receiver, const DamageSendInfo& info) const;
    bool IsCanReple(const DamageSendInfo& info) const;

    ConditionType conditionType = ConditionType::AllDamage;
    DamageType sendConditionDamageType = DamageType::Unknow;
    DamageFromType sendConditionDamageFromType = DamageFromType::UnKnow;
    MotionType motiontype = MotionType::SelfToTarget;
    float speed = 0;
    float duration = 0;  ///< Of the knock-back.
    float repelP = 1;
};

}  // namespace game
