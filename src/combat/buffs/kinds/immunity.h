#pragma once

#include "combat/buffs/buff_info.h"

namespace game {

/// Keeps off the buffs of some categories that a hit would bring.
class BuffInfo_InvalidationBuffType : public BuffInfo_OnDamageReceive {
public:
    void Describe(Fields& fields) override;
    void OnReceiveDamage(BuffHandle& handle, Ref<BaseEntity> sender, Ref<BaseEntity> self,
                         DamageReceiveInfo& info) override;

    std::vector<game::BuffType> buffTypes;
};

/// Has no effect; an immunity is a `BuffInfo_InvalidationBuffType`.
class BuffInfo_InvalidationBuff : public BuffInfo_OnDamageReceive {
public:
    void Describe(Fields& fields) override;
    void OnReceiveDamage(BuffHandle&, Ref<BaseEntity>, Ref<BaseEntity>, DamageReceiveInfo&) override {}

    std::vector<game::BuffType> buffTypes;
};

}  // namespace game
