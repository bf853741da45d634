#pragma once

#include "combat/buffs/buff_info.h"

namespace game {

/// A chance that its carrier's blows put another buff on the victim.
class BuffInfo_SendBuff : public BuffInfo_OnDamageSend {
public:
    void Describe(Fields& fields) override;
    void OnSendDamageBefore(BuffHandle&, Ref<BaseEntity>, Ref<BaseEntity>, DamageSendInfo&) override {}
    void OnSendDamageAfter(BuffHandle& handle, Ref<BaseEntity> self, Ref<BaseEntity> receiver, DamageSendInfo& info,
                           DamageReceiveInfo& receiveInfo, int interval) override;

    std::string BuffName;
    float sendP = 1;
    DamageType sendConditionDamageType = DamageType::Unknow;
    DamageFromType sendConditionDamageFromType = DamageFromType::UnKnow;
    bool IsFlowOnActive = true;  ///< Its name shows over the dealer when the victim gains the buff.
};

}  // namespace game
