#pragma once

#include "combat/damage/damage_info.h"
#include "combat/skills/entity_create_object.h"
#include "foundation/singletons/pause_able.h"
#include "foundation/update/update_able.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class ColliderEvent;
class UpdateSpaceTimeAction;

/// Makes its effect hurt whoever stands in it, once per interval, on behalf of the caster.
class SustainedDamageRangeBase : public Component,
                                 public IEntityCreateObject,
                                 public IPauseAble,
                                 public ITimeScaleAble {
public:
    void Describe(Fields& fields) override;

    /// The first check comes one interval later.
    void StartBehaviour(Ref<BaseEntity> owner, Shared<SkillContext> ctx) override;
    /// Also ends its effect and deactivates its object.
    void StopBehaviour() override;
    void SetHandle(Shared<FXHandle> handle) override { m_handle = std::move(handle); }

    bool IsThisPausing() const override { return isThisPausing; }
    void PausingThis(bool isPausing) override;
    float TimeScale() const override { return timeScale; }
    void SetTimeScale(float scale) override;

    float damageSpace = 0;  ///< Seconds between checks.
    float lenght = 0;       ///< Seconds that it lasts; with 0 or less, until it is stopped.
    float atkP = 0;         ///< Times the owner's attack.
    DamageSendInfo damageInfo;
    std::vector<std::string> ignoreTags;

protected:
    virtual void CheckHit() = 0;
    /// Once the owner is gone, the damage stays what it last was.
    void Hurt(const std::vector<Ref<BaseEntity>>& victims);

    Ref<BaseEntity> m_owner;

private:
    void OnDisable() override { StopBehaviour(); }

    Shared<UpdateSpaceTimeAction> m_updateAction;
    Shared<FXHandle> m_handle;
    bool isThisPausing = false;
    float timeScale = 1;
};

/// A damage area around its object.
class SustainedDamageRangeSphere : public SustainedDamageRangeBase {
public:
    void Describe(Fields& fields) override;

    float range = 0;

protected:
    void CheckHit() override;
};

/// A damage area that hurts the hero if its collider has been touched since the last check.
class SustainedDamageRangeBox : public SustainedDamageRangeBase {
public:
    void Describe(Fields& fields) override;

    void StartBehaviour(Ref<BaseEntity> owner, Shared<SkillContext> ctx) override;
    void StopBehaviour() override;

    Ref<ColliderEvent> colliderEvent;
    Ref<ParticleSystem> particleSystem;  ///< Shown while it runs.

protected:
    void CheckHit() override;
};

}  // namespace game
