#pragma once

#include "combat/damage/damage_info.h"
#include "foundation/singletons/pause_able.h"
#include "foundation/update/update_able.h"

namespace engine {
class Animator;
class ClipPlayer;
}  // namespace engine

namespace game {

class ColliderDetection;

/// When a trap hurts: never, at intervals while a victim stays, once on entry, or once with a knock-back.
NAMED_ENUM(TrayDamageType, Default, Continue, Moment, MomentMove);
NAMED_ENUM(TrayActiveType, Default, ImmediatelyActive);

/// A trap, which takes a share of the maximum health of whoever its relay reports. By itself it is a floor plate.
class TrayEntity : public Component, public IUpdateAble, public ITimeScaleAble, public IPauseAble {
public:
    void Describe(Fields& fields) override;

    virtual void Active(bool isActive);
    virtual void Init();
    virtual void InflictDamage(Collider& collision);
    void IUpdate() override;
    /// Disarms it. The object stays.
    virtual void Destroy();

    float TimeScale() const override { return timeScale; }
    void SetTimeScale(float scale) override;
    bool IsThisPausing() const override { return isThisPausing; }
    void PausingThis(bool isPausing) override;

    static float CalculateChapterDamage(BaseEntity& victim);

    Ref<ColliderDetection> colliderDetection;
    Ref<Animator> animator;
    Ref<ClipPlayer> animation;
    TrayDamageType damageType = TrayDamageType::Default;
    TrayActiveType activeType = TrayActiveType::Default;
    DamageFromType damageFromType = DamageFromType::UnKnow;
    float time = 1;          ///< Seconds of the knock-back.
    float timeContinue = 0;  ///< Seconds between two hits on a victim who stays.
    bool isActive = false;

protected:
    void Listen(Ref<ColliderDetection> relay);
    void StopListening(Ref<ColliderDetection> relay);

private:
    void Start() override { Active(activeType == TrayActiveType::ImmediatelyActive); }
    void OnDestroy() override { Destroy(); }

    void OnVictimLeft(Collider& collision);
    void RefreshTicking();

    float timeScale = 1;
    bool isThisPausing = false;
    float damageTime = 1;  ///< Seconds since the last hit; one clock serves every victim.
    bool isStartTime = false;
};

}  // namespace game
