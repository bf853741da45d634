#pragma once

#include "combat/skills/actions/blast_actions.h"

// The actions that work on the caster itself and on what belongs to it.
namespace game {

/// The caster deals itself a blow that nothing wards off.
class SkillAction_KillSelf : public SkillActionBase {
public:
    void Do(const Shared<Skill>& skill, const Shared<SkillContext>& ctx, const Skill::ActionInfo& actionInfo) override;
};

/// Scales the cast's latest effect to `scaleK` + (the distance to the target - `disK`) x `scaleAdd`.
class SkillAction_ScaleEffectByDistance : public SkillActionBase {
public:
    void Describe(Fields& fields) override;
    void Do(const Shared<Skill>& skill, const Shared<SkillContext>& ctx, const Skill::ActionInfo& actionInfo) override;

    Vec3 scaleK;
    float disK = 0;
    float scaleAdd = 0;
};

/// Puts away the gun of a `BossEntity100501`.
class SkillAction_100501HideGun : public SkillAction_DoDamageBase {
public:
    void Do(const Shared<Skill>& skill, const Shared<SkillContext>& ctx, const Skill::ActionInfo& actionInfo) override;
};

/// Brings out the gun of a `BossEntity100501`.
class SkillAction_100501ShowGun : public SkillAction_DoDamageBase {
public:
    void Do(const Shared<Skill>& skill, const Shared<SkillContext>& ctx, const Skill::ActionInfo& actionInfo) override;
};

/// Sends the caster's drones into a formation.
class SkillAction_UAVMoveToLocation : public SkillActionBase {
public:
    void Describe(Fields& fields) override;
    void Do(const Shared<Skill>& skill, const Shared<SkillContext>& ctx, const Skill::ActionInfo& actionInfo) override;

    bool updateWorldLocation = false;  ///< The formations are first measured from where the caster stands now.
    int locationIndex = 0;
    float moveSpeed = 0;
    PlayAnimatorType moveAnimation = PlayAnimatorType::Stand;
};

/// Makes each of the caster's drones cast one of its own skills.
class SkillAction_UAVUseSkill : public SkillActionBase {
public:
    void Describe(Fields& fields) override;
    void Do(const Shared<Skill>& skill, const Shared<SkillContext>& ctx, const Skill::ActionInfo& actionInfo) override;

    int skillIndex = 0;
};

}  // namespace game
