#pragma once

#include "combat/damage/damage_manager.h"
#include "combat/skills/actions/skill_action_base.h"

// The actions that announce a blow at a place and then land it.
namespace game {

/// What the blows at a place share: their delay, their warning and the effect of their landing.
class SkillAction_DoDamageBase : public SkillActionBase {
public:
    void Describe(Fields& fields) override;
    /// Throws: every subclass has its own.
    void Do(const Shared<Skill>& skill, const Shared<SkillContext>& ctx, const Skill::ActionInfo& actionInfo) override;

    /// After `lateTimeEffect`, unless the cast has ended by then. Starts the behaviour on the effect, if it has one.
    void PlayHitEffect(const Shared<SkillContext>& ctx, Vec3 position);
    void PlayerWaringEffect(const Shared<SkillContext>& ctx, Vec3 position) const;

    int order = 0;       ///< For authors only.
    float lateTime = 0;  ///< Seconds until the damage.
    EffectPlayInfo waringEffect;
    float lateTimeEffect = 0;  ///< Seconds until `effect`.
    EffectPlayInfo effect;

protected:
    /// Runs `damage` when it is due, and plays both effects at `position`.
    void Land(const Shared<SkillContext>& ctx, Vec3 position, Action<> damage);
};

/// A blow to everyone in a box at the aimed point, turned like the caster.
class SkillAction_DoBoxDamage : public SkillAction_DoDamageBase {
public:
    void Describe(Fields& fields) override;
    void Do(const Shared<Skill>& skill, const Shared<SkillContext>& ctx, const Skill::ActionInfo& actionInfo) override;

    DamageManager::BoxDamageInfo boxDamageInfo;  ///< Its `position` and `angle` are offsets.
};

/// A blow to everyone in a sphere at the aimed point or at the caster.
class SkillAction_DoSphereDamage : public SkillAction_DoDamageBase {
public:
    void Describe(Fields& fields) override;
    void Do(const Shared<Skill>& skill, const Shared<SkillContext>& ctx, const Skill::ActionInfo& actionInfo) override;
    void Do(const Shared<SkillContext>& ctx, Vec3 position);

    RelativeType postionRelative = RelativeType::TargetPosition;  ///< Any other stands for the caster.
    DamageManager::ShpereDamageInfo damageInfo;  ///< Its `center` is an offset, its `atk` a factor on the caster's.
};

/// Lands a sphere's blow at several random places.
class SkillAction_RandomPositionDoDamage : public SkillActionBase {
public:
    void Describe(Fields& fields) override;
    void Do(const Shared<Skill>& skill, const Shared<SkillContext>& ctx, const Skill::ActionInfo& actionInfo) override;

    Shared<SkillAction_DoSphereDamage> info;
    RelativeType relativeType = RelativeType::World;  ///< Around the aimed point, the target or the caster.
    Vec2 rangeMinMax;                                 ///< How far off that centre, on each ground axis.
    int count = 0;
    int spaceRange = 0;  ///< How far it tries to keep the places apart.

private:
    Vec3 Centre(const SkillContext& ctx) const;
};

}  // namespace game
