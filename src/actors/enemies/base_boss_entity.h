#pragma once

#include "combat/entity/base_entity.h"

namespace game {

class DropProp;
class SkillAble;

/// Base of enemies and bosses.
class BaseBossEntity : public BaseEntity {  // UNBUILT
public:
    void SetIsActivate(bool /*active*/) {}
    void SetDropProp(int /*propAssetId*/ = 0) {}
    void Release() { Object()->SetActive(false); }

    Ref<SkillAble> skillAble;
    Event<> onDeathAction;
    Shared<KillObject> killObject;
    Shared<DropProp> dropProp;
    bool relaseOnDeath = true;
};

}  // namespace game
