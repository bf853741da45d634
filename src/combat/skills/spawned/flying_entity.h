#pragma once

#include "combat/entity/base_entity.h"

namespace game {

class FlyHandle;
class SkillAble;
class SkillContext;
class SustainedDamageRangeSphere;
class TimeManager;

/// Makes a projectile an actor of its own. A shot with `sendMessageToFlyingEntity` keeps it informed, and it pauses
/// with the level.
class BaseFlyingEntity : public BaseEntity {
public:
    /// The projectile has been placed and is about to fly.
    virtual void OnCreateBySkillAction(Shared<SkillContext> /*ctx*/, Shared<FlyHandle> /*handle*/) {}
    /// `hited` may be nothing.
    virtual void OnHit(Ref<SceneObject> /*hited*/) {}
    virtual void onFlyComplete() {}

protected:
    BaseFlyingEntity() = default;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// A projectile that casts a skill of its own where it hits, with the attack and at the target of its thrower.
class FlyingEntity : public BaseFlyingEntity {
public:
    void Describe(Fields& fields) override;

    void OnCreateBySkillAction(Shared<SkillContext> ctx, Shared<FlyHandle> handle) override;
    void OnHit(Ref<SceneObject> hited) override;
    /// Nothing hurts it.
    void ReceiveDamage(const DamageReceiveInfo& /*info*/) override {}
    void SetTimeScale(float scale) override;

    Ref<SkillAble> m_skillAble;
    int onHitStartSkillIndex = -1;  ///< -1 for none.

private:
    void Awake() override;

    Ref<BaseEntity> m_skillTarget;
};

/// A projectile that lands and then wanders about for a while as a damage area.
class FlyingEntityFeng : public BaseFlyingEntity {
public:
    void Describe(Fields& fields) override;

    void OnCreateBySkillAction(Shared<SkillContext> ctx, Shared<FlyHandle> handle) override;
    void onFlyComplete() override;
    void SetTimeScale(float scale) override;

    float duration = 0;  ///< Seconds of wandering.
    Vec2 rangeMinMax;    ///< How far each leg leads, on each ground axis.

private:
    void OnDestroy() override;

    void Wander();
    /// Its time is up.
    void EndWandering();
    /// Also when its projectile is taken back early.
    void StopWandering();

    Shared<TimeManager> m_timer;
    Shared<SkillContext> m_ctx;
    Shared<FlyHandle> m_handle;
    Ref<SustainedDamageRangeSphere> m_sustainedDamageRange;
    int m_lastFrame = -1;
};

}  // namespace game
