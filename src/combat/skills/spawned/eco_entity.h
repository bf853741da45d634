#pragma once

#include "combat/entity/base_entity.h"
#include "combat/skills/entity_create_object.h"

namespace game {

class SkillAble;

/// An effect that casts a skill of its own, with the attack and at the target of the cast that made it.
class ECOEntity : public BaseEntity, public IEntityCreateObject {
public:
    void Describe(Fields& fields) override;

    void StartBehaviour(Ref<BaseEntity> owner, Shared<SkillContext> ctx) override;
    void StopBehaviour() override;
    void SetHandle(Shared<FXHandle> /*handle*/) override {}

    void SetTimeScale(float scale) override;

    int onCreateUseSkill = -1;  ///< -1 for none.

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<SkillAble> m_skillAble;
    Shared<SkillContext> m_fromCtx;
};

}  // namespace game
