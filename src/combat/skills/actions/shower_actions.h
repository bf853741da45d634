#pragma once

#include "combat/skills/actions/shot_actions.h"

// The actions that rain shots on random places around the aimed point.
namespace game {

/// How a shower is spread and announced.
struct SkillShower {
    void Describe(Fields& fields);

    Vec3 PointAround(Vec3 centre) const;
    bool IsCrowded(Vec3 point, const std::vector<Vec3>& taken) const;
    /// Marks the shot's end and launches it when it is due, even if the cast is over by then.
    void Fly(const SkillContext& ctx, const Shared<SkillAction_FlyinObject>& shot,
             const Shared<FlyHandle>& flight) const;

    float deleyFire = 0;  ///< Seconds between the warning and the launch.
    int count = 0;
    float randomRange = 0;  ///< How far a shot may land off the centre, on each ground axis.
    EffectPlayInfo waringEffect;
    float repeatRange = 0;  ///< How far it tries to keep the shots apart.
};

/// A shower of its own shot. A place that is too near another wanders on from there, so it may leave the range.
class SkillAction_FlyingManyObject : public SkillAction_FlyinObject, public SkillShower {
public:
    void Describe(Fields& fields) override;
    void Do(const Shared<Skill>& skill, const Shared<SkillContext>& ctx, const Skill::ActionInfo& actionInfo) override;

private:
    Vec3 NextPoint(Vec3 centre, const std::vector<Vec3>& taken) const;
};

/// A shower of another action's shot, with one muzzle flash.
class SkillAction_FlyingManyObjects : public SkillActionBase, public SkillShower {
public:
    void Describe(Fields& fields) override;
    void Do(const Shared<Skill>& skill, const Shared<SkillContext>& ctx, const Skill::ActionInfo& actionInfo) override;

    Shared<SkillAction_FlyinObject> flySetting;
    bool oneLockTarget = false;  ///< The first shot lands on the centre itself.

private:
    Vec3 GetNotRepeatRange(Vec3 centre, const std::vector<Vec3>& taken) const;
};

}  // namespace game
