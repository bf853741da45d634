#pragma once

#include "combat/buffs/buff_info.h"

namespace game {

/// Once, turns a hit that would leave its carrier low into a heal and a moment of locked health.
class BuffInfo_OnDamageRecoveryHp : public BuffInfo_OnDamageReceive {
public:
    void Describe(Fields& fields) override;
    void OnAdd(Ref<BaseEntity> entity, BuffHandle& handle) override;
    void OnReceiveDamage(BuffHandle& handle, Ref<BaseEntity> sender, Ref<BaseEntity> self,
                         DamageReceiveInfo& info) override;

    /// Keeps the run's one rescue out of its later offers, whether it is carried or was spent before an interruption.
    static void KeepOutOfOffers(const std::string& buffName);

    float minHpP = 0;      ///< The share of full health at or below which it steps in.
    float receiveHpP = 0;  ///< The share that it heals.
    bool IsFlowOnActive = true;
};

}  // namespace game
