#pragma once

#include "combat/damage/damage_info.h"
#include "combat/entity/entity_type.h"
#include "combat/skills/actions/skill_action_base.h"

namespace game {

/// A dash along the ground towards the aimed point, which hurts and pushes along the first entity that it meets.
class SkillAction_Displacement : public SkillActionBase {
public:
    NESTED_ENUM(Who, Self, Target);
    NESTED_ENUM(DirctionTo, TargetPosition);

    void Describe(Fields& fields) override;
    void Do(const Shared<Skill>& skill, const Shared<SkillContext>& ctx, const Skill::ActionInfo& actionInfo) override;

    Who EntityType = Who::Self;  ///< Who is moved; it must be an enemy.
    DirctionTo Ditction = DirctionTo::TargetPosition;
    bool AutoCalDuration = false;  ///< `Duration` counts from its arrival at the aimed point.
    float Duration = 0;
    float Speed = 0;
    float DamageP = 1;  ///< Times the caster's attack; with 0 or less it meets nobody.
    float Range = 3;
    std::vector<std::string> ignoreHitTags{tag::kBoss};
    bool Repel = true;
    bool AutoStopSkill = false;  ///< Its end is the skill's.
    std::vector<std::string> withBuffName;
    game::DamageType DamageType = game::DamageType::Unknow;
    DamageFromType fromType = DamageFromType::UnKnow;
    bool ignorePhysic = true;
    EffectPlayInfo hitEffect;

protected:
    virtual void ShowBody(BaseEntity& /*entity*/, bool /*shown*/) const {}

private:
    class Dash;
};

/// A dash during which the caster's model, its first child, is hidden.
class SkillAction_Displacement0602 : public SkillAction_Displacement {
protected:
    void ShowBody(BaseEntity& entity, bool shown) const override;
};

}  // namespace game
