#pragma once

#include "combat/damage/damage_info.h"
#include "foundation/singletons/base_singlton.h"
#include "foundation/types/attack_info_type.h"

namespace game {

/// Shows the floating texts of a fight.
class FlowInfoManager : public BaseSinglton<FlowInfoManager> {  // UNBUILT
public:
    void FlowDamageInfo(const DamageReceiveInfo& /*info*/) {}
    void FlowAddHp(Ref<BaseEntity> /*entity*/, float /*value*/) {}
    void Flow(Ref<BaseEntity> /*entity*/, const std::string& /*value*/, AttackInfoType /*index*/) {}
};

}  // namespace game
