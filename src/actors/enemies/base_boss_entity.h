#pragma once

#include "combat/entity/base_entity.h"

namespace engine {
class Renderer;
}

namespace game {

class DropProp;
class SkillAble;

/// Base of enemies and bosses.
class BaseBossEntity : public BaseEntity {  // UNBUILT
public:
    bool IsDeath() const { return m_isDeath; }
    bool IsActivate() const { return true; }
    void SetIsActivate(bool /*active*/) {}
    void SetDropProp(int /*propAssetId*/ = 0) {}
    void Release() { Object()->SetActive(false); }

    Ref<SkillAble> skillAble;
    Event<> onDeathAction;
    Shared<KillObject> killObject;
    Shared<DropProp> dropProp;
    bool relaseOnDeath = true;
    Ref<SceneObject> model;
    std::vector<Ref<Renderer>> meshRenderers;
    bool m_isDeath = false;
};

}  // namespace game
