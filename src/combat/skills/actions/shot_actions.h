#pragma once

#include "combat/damage/damage_info.h"
#include "combat/entity/entity_type.h"
#include "combat/skills/actions/skill_action_base.h"

// The actions that fire a single projectile.
namespace game {

class FlyHandle;
class FlyingObject;

/// A muzzle flash: plays its effect with a fire point as the target.
class SkillAction_PlayFlyingFirePointEffect : public SkillActionBase {
public:
    void Describe(Fields& fields) override;
    void Do(const Shared<Skill>& skill, const Shared<SkillContext>& ctx, const Skill::ActionInfo& actionInfo) override;

    int skillFirePointIndex = -1;
    EffectPlayInfo hitCompleteEffect;
};

/// One shot that explodes at each hit. Volleys, fans and showers describe their shots with one of these.
class SkillAction_FlyinObject : public SkillActionBase {
public:
    NESTED_ENUM(DirctionType, SelfForward, TargetPosition);

    void Describe(Fields& fields) override;
    void Do(const Shared<Skill>& skill, const Shared<SkillContext>& ctx, const Skill::ActionInfo& actionInfo) override;

    /// A launch that is ready, but not yet made. The cast needs a target.
    virtual Shared<FlyHandle> CreateFlyingSetting(const Shared<SkillContext>& ctx, bool playFirePointEffect);
    virtual Vec3 GetDirction(const SkillContext& ctx, Ref<SceneObject> firePoint, Vec3 startPosition) const;
    Ref<SceneObject> Launch(const Shared<FlyHandle>& flight) const;

    std::string ObjectName;  ///< The projectile's name in the template table.
    float AtkRange = 10;     ///< The radius of the explosion.
    float AtkP = 10;         ///< Times the caster's attack.
    std::vector<std::string> ignoreHitTags{tag::kBoss};
    float Speed = 20;
    int skillFirePointDirctionIndex = -1;  ///< The fire point that aims a `SelfForward` shot; -1 is the caster.
    DirctionType Type = DirctionType::SelfForward;
    DamageType damageType = DamageType::Unknow;
    DamageFromType fromType = DamageFromType::UnKnow;
    int skillFirePointIndex = -1;  ///< The fire point that it starts from.
    Vec3 StartFlyPositionOffset;   ///< In that fire point's space.
    Vec3 StartFlyDirctionOffset;   ///< Euler angles that turn its direction.
    Vec3 EndPositionOffset;        ///< Added to the aimed point.
    float MaxDuration = 3;
    bool isHitOnComplete = true;
    bool isCompleteOnHit = false;
    bool sendMessageToFlyingEntity = false;  ///< The projectile's `BaseFlyingEntity` hears of its launch, hits and end.
    EffectPlayInfo hitCreateObject;          ///< Played at each hit, and the behaviour on it started.
    EffectPlayInfo hitCompleteEffect;        ///< For authors only.
    Shared<SkillAction_PlayFlyingFirePointEffect> playFlyingFirePointEffect;
    int iReflectCount = 0;

protected:
    /// Every field but `iReflectCount`.
    void DescribeShot(Fields& fields);
    virtual Vec3 StartPoint(Ref<SceneObject> firePoint) const;
    virtual Vec3 ImpactPoint(Ref<FlyingObject> projectile) const;

private:
    void KeepEntityInformed(const Shared<SkillContext>& ctx, FlyHandle& flight) const;
    void OnHit(const Shared<SkillContext>& ctx, float atk, Ref<FlyingObject> projectile, Ref<SceneObject> hit) const;
};

/// A weaving shot. It starts at an offset along the world's axes, never bounces, and explodes where its swing has
/// taken it.
class SkillAction_FlyinObject0605 : public SkillAction_FlyinObject {
public:
    void Describe(Fields& fields) override { DescribeShot(fields); }

protected:
    Vec3 StartPoint(Ref<SceneObject> firePoint) const override;
    Vec3 ImpactPoint(Ref<FlyingObject> projectile) const override;
};

/// The shot that the entry picks from a list. It ends at its first hit, and can carry buffs to its victims.
class SkillAction_FlyinObjects : public SkillActionBase {
public:
    using DirctionType = SkillAction_FlyinObject::DirctionType;

    /// One shot: what flies, how far, how hard and which way.
    struct Info {
        void Describe(Fields& fields);

        std::string ObjectName;
        float AtkRange = 0;
        float AtkP = 0;
        float Speed = 0;
        DirctionType Type = DirctionType::SelfForward;
        DamageType damageType = DamageType::Unknow;
        DamageFromType fromType = DamageFromType::UnKnow;
        Vec3 StartFlyPositionOffset;   ///< In the caster's space.
        Vec3 StartFlyDirctionOffset;   ///< Euler angles for `SelfForward`; otherwise added to the aimed point.
        float LateDamageDuration = 0;  ///< The longest flight, in seconds.
        std::vector<std::string> hitWithBuffNames;
        bool UseSpace = false;  ///< It ends at the cast's `targetLocalSpacePosition`.
        int iReflectCount = 0;
        // For authors only
        std::string EditorName;
        float MaxDuraion = 0;
        EffectPlayInfo hitCompleteEffect;
    };

    void Describe(Fields& fields) override;
    void Do(const Shared<Skill>& skill, const Shared<SkillContext>& ctx, const Skill::ActionInfo& actionInfo) override;

    static Shared<FlyHandle> CreateFlyingSetting(const Shared<SkillContext>& ctx, const Info& info);

    std::vector<Info> infos;
};

}  // namespace game
