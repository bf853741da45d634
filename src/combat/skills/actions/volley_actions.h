#pragma once

#include "combat/skills/actions/shot_actions.h"

// The actions that fire a shot every `space` seconds, the first after one such gap, for `duration` seconds.
namespace game {

/// A volley of another action's shot, which may scatter.
class SkillAction_ContinuityFlyinObject : public SkillActionBase {
public:
    ~SkillAction_ContinuityFlyinObject() override;

    void Describe(Fields& fields) override;
    void Do(const Shared<Skill>& skill, const Shared<SkillContext>& ctx, const Skill::ActionInfo& actionInfo) override;

    Shared<SkillAction_FlyinObject> flyingInfo;
    float duration = 3;
    float space = 1;
    bool bShake = false;    ///< Scatters by turning `flyingInfo` itself, so also the shots of others who use it.
    float fShakeScope = 0;  ///< Degrees to either side.

private:
    void BeginShaking();
    void EndShaking();
    void RestoreOffsets();

    // The offsets of `flyingInfo` from before the shaking
    Vec3 vDefaultPosOffset;
    Vec3 vDefaultRotOffset;
    int shakingVolleys = 0;
};

/// A volley of its own shot.
class SkillAction_PersistentFlyinObject : public SkillAction_FlyinObject {
public:
    void Describe(Fields& fields) override;
    void Do(const Shared<Skill>& skill, const Shared<SkillContext>& ctx, const Skill::ActionInfo& actionInfo) override;

    float duration = 3;
    float space = 1;
};

/// A volley in which each shot strays by a random amount: a yaw for `SelfForward`, else a push along the world's z.
class SkillAction_PersistentFlyinObjectRandomZ : public SkillAction_PersistentFlyinObject {
public:
    void Describe(Fields& fields) override;
    Vec3 GetDirction(const SkillContext& ctx, Ref<SceneObject> firePoint, Vec3 startPosition) const override;

    Vec2 startFlyDirctionYRandomRange;
};

}  // namespace game
