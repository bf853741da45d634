#pragma once

#include <array>

#include "combat/skills/actions/shot_actions.h"

// The actions that spread a shot over a fan of directions. Each makes its shot a `SelfForward` one for good.
namespace game {

/// What the fans share: their directions, and how a shot along one is made and marked.
class SkillFanBase : public SkillActionBase {
public:
    void Describe(Fields& fields) override;
    /// Serves the directions, `spaceTime` apart.
    void Do(const Shared<Skill>& skill, const Shared<SkillContext>& ctx, const Skill::ActionInfo& actionInfo) override;

    Shared<SkillAction_FlyinObject> flySetting;
    int count = 0;
    std::array<int, 2> angleFromTo{};   ///< The yaws of the first and the last direction. A fan of one has the first.
    float startDistance = 0;            ///< Moves a shot's start along its direction.
    float startPositionRotationLR = 0;  ///< Turns a shot's start about the caster.
    float distance = 0;                 ///< To a shot's end; with 0 or less, as far as the aimed point is.
    float distanceOffset = 0;
    float spaceTime = 0;
    EffectPlayInfo waringEffect;           ///< At each shot's end.
    bool onlySetRotationY = false;         ///< Lays that warning level.
    bool onceSkillFirePointEffect = true;  ///< Only the first direction has a muzzle flash.

protected:
    /// Does its work along direction `i`. `origin` is where the caster stood at the call.
    virtual void Serve(const Shared<SkillContext>& ctx, Vec3 origin, int i) = 0;

    void ForceForward() const;
    /// The setting's shot, turned to direction `i`.
    Shared<FlyHandle> Aim(const Shared<SkillContext>& ctx, int i) const;
    /// The same with the fan's start and end.
    Shared<FlyHandle> CreateHandle(const Shared<SkillContext>& ctx, Vec3 origin, int i) const;
    void ShiftStart(const SceneObject& caster, FlyHandle& flight) const;
    /// Launches it and marks its end.
    void Flying(const SkillContext& ctx, const Shared<FlyHandle>& flight) const;
    void MarkEnd(const SkillContext& ctx, const FlyHandle& flight) const;
};

/// A fan of shots.
class SkillAction_FlyingObjectsWithAngle : public SkillFanBase {
protected:
    void Serve(const Shared<SkillContext>& ctx, Vec3 origin, int i) override {
        Flying(*ctx, CreateHandle(ctx, origin, i));
    }
};

/// A fan of rows of up to five objects, which appear one after the other from the caster outward, even past the end of
/// the cast. The two nearest are mostly left out of the inner rows.
class SkillAction_FlyingObjectsWithAngleForward : public SkillFanBase {
public:
    void Describe(Fields& fields) override;

    float AngleLength = 0;     ///< For authors only.
    float fOwnerDistance = 0;  ///< From the caster to a row's first place.
    float fInterval = 0;       ///< Between its places.

protected:
    void Serve(const Shared<SkillContext>& ctx, Vec3 origin, int i) override;
    virtual float SecondsApart() const;
    virtual void Route(const SceneObject& caster, FlyHandle& flight, Vec3 place) const;
};

/// The same rows, thrown from the caster onto the ground.
class SkillAction_FlyingObjectsWithAngle060603 : public SkillAction_FlyingObjectsWithAngleForward {
public:
    void Describe(Fields& fields) override;

    float fTimeInterval = 0;         ///< Seconds between the throws of a row.
    EffectPlayInfo hitCreateObject;  ///< For authors only; the shot has its own.

protected:
    float SecondsApart() const override { return fTimeInterval; }
    void Route(const SceneObject& caster, FlyHandle& flight, Vec3 place) const override;
};

/// Puts one object on the fan's first direction, and starts the behaviour on it if it has one.
class SkillAction_FlyingObjectToEndPos : public SkillFanBase {
public:
    void Describe(Fields& fields) override;
    void Do(const Shared<Skill>& skill, const Shared<SkillContext>& ctx, const Skill::ActionInfo& actionInfo) override;

    float AngleLength = 0;  ///< For authors only.
    float fOwnerDistance = 0;
    Vec3 vEndPosOffset;
    float fScale = 1;

protected:
    void Serve(const Shared<SkillContext>& ctx, Vec3 origin, int i) override;
};

/// Draws the paths on which a fan's shots would bounce from wall to wall. A shot that cannot bounce has none.
class SkillAction__FlyingAngleTipLine : public SkillFanBase {
public:
    void Describe(Fields& fields) override;
    void Do(const Shared<Skill>& skill, const Shared<SkillContext>& ctx, const Skill::ActionInfo& actionInfo) override;

    EffectPlayInfo tipLine;      ///< An effect with a line on its root.
    bool bFollowTarget = false;  ///< The lines turn with the caster for as long as the effect lasts.

protected:
    void Serve(const Shared<SkillContext>& ctx, Vec3 origin, int i) override;

private:
    void CreateLine(const Shared<SkillContext>& ctx, Vec3 origin, int i) const;
    void CreateLineFollow(const Shared<SkillContext>& ctx, Vec3 origin, int i);
};

}  // namespace game
