#pragma once

#include "combat/damage/damage_info.h"
#include "foundation/singletons/base_singlton.h"
#include "foundation/types/attack_info_type.h"

namespace game {

/// Decides which texts float up over the fighters, and takes them from the pool. Each is broadcast as
/// `PlayerAttackInfo`, also where there is no canvas to show it on.
class FlowInfoManager : public BaseSinglton<FlowInfoManager> {
public:
    void Init() override;

    void FlowDamageInfo(const DamageReceiveInfo& info);
    void FlowAddHp(Ref<BaseEntity> entity, float value);
    void Flow(Ref<BaseEntity> entity, const std::string& value, AttackInfoType index);
    void CreateFlowTextObject(const DamageReceiveInfo& info, AttackInfoType i, const std::string& message);

private:
    /// With `alternate` it goes left and right in turn.
    void Request(Ref<BaseEntity> entity, AttackInfoType kind, const std::string& message, int font, bool alternate);

    Ref<SceneObject> m_canvas;
};

}  // namespace game
