#pragma once

#include "combat/damage/damage_info.h"
#include "combat/projectiles/flying_path_object.h"

namespace game {

/// A bomb or missile that flies to a point, where its landing can hurt everyone around.
class FlyingInterpolationObject : public FlyingPathObject {
public:
    void Describe(Fields& fields) override;
    void OnHit(Ref<SceneObject> hitedGo) override;
    void OnFlyingComplete() override;

    bool delayCompleteEffAtk = false;  ///< Its landing deals damage, around the landing effect.
    float delayCompleteEffAtkRange = 1;
    float AtkP = 10;  ///< The factor on the caster's attack.
    DamageType damageType = DamageType::Unknow;
    DamageFromType fromType = DamageFromType::UnKnow;
    Shared<SkillContext> _ctx;  ///< Taken from the handle.

protected:
    void OnStartFly(const Shared<FlyHandle>& flying) override;
    void SetHitUpdateAction() override;
    void Land() override;

private:
    void DealLandingDamage();

    bool bDelayDamage = true;  ///< It has not hit the hero on its way.
};

/// Flies to the point and back to its start, along two arcs.
class FlyingBoomerangObject : public FlyingInterpolationObject {
public:
    void Describe(Fields& fields) override;

    Vec3 slerpCenterOffsetBack;
    bool resetHitListByBack = false;  ///< On the way back it can hit everyone again.
    bool to = false;                  ///< It is on the way out.

protected:
    void OnStartFly(const Shared<FlyHandle>& flying) override;
    void FlyComplete() override;
};

/// A bomb whose arc changes with the distance that it is thrown.
class FlyingCarBoomInterpolationObject : public FlyingInterpolationObject {
public:
    void Describe(Fields& fields) override;

    Vec2 slerpYOffsetMinMax;          ///< The arc's centre rises by up to the difference of these...
    Vec2 slerpYOffsetDistanceMinMax;  ///< ...over this range of distances.

protected:
    void Flying(Vec3 start, Vec3 end, float usedTime, Vec3 centerOffset) override;
};

/// Stays where it lands until its time is up, and hurts the hero once if he comes near.
class FlyingInterpolationObject0603 : public FlyingPathObject {
public:
    void OnHit(Ref<SceneObject> hitedGo) override;
    void OnFlyingComplete() override;

    bool bActivity = true;  ///< It has yet to hit the hero.

protected:
    void OnStartFly(const Shared<FlyHandle>& flying) override;
    void SetHitUpdateAction() override;
    void Land() override { PlayLandingEffect(); }
};

}  // namespace game
