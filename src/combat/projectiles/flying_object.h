#pragma once

#include "combat/projectiles/fly_handle.h"
#include "foundation/singletons/pause_able.h"
#include "foundation/types/effect_play_info.h"

namespace game {

/// Base of the component that flies a projectile: its contact test, hit effect and time scale.
/// A paused flight touches nothing.
class FlyingObject : public Component, public IPauseAble, public ITimeScaleAble {
public:
    /// Contacts are tested at this height, however high it flies.
    static constexpr float kContactHeight = 4;

    void Describe(Fields& fields) override;

    void StartFly(Shared<FlyHandle> flying);

    bool IsThisPausing() const override { return timeScale == 0; }
    void PausingThis(bool isPausing) override { SetTimeScale(isPausing ? 0 : 1); }
    float TimeScale() const override { return timeScale; }
    void SetTimeScale(float scale) override;

    // Called by the handle
    virtual void OnFlyingComplete() {}
    /// `hitedGo` may be nothing.
    virtual void OnHit(Ref<SceneObject> hitedGo) { PlayHitFX(hitedGo); }

    void CheckColliderSphere(float range) { CheckColliderSphere(Object()->Position(), range); }
    void CheckColliderBox(Vec3 halfExtents);
    /// Touches at most one of them, an actor's before any other.
    void ChickColliders(const std::vector<Ref<Collider>>& cols);

    void PlayHitFX(Ref<SceneObject> hitedGo);
    /// Keeps the bullets of one shot from stacking effects on one spot. Records the spot if it allows.
    static bool CheckFireContentCanPlayHitFx(const FireContext& fireContext, Vec3 position);
    void PlayerHitSound(Ref<SceneObject> item) const;

    std::vector<std::string> hitTargetTags;  ///< What it can hit; empty for anything.
    std::vector<std::string> ignoreHitTagList;
    EffectPlayInfo hitEffect;
    int hitEntitySoundID = 0;    ///< For a hit on the hero or an enemy.
    Shared<FlyHandle> m_handle;  ///< The present launch, or the last.

protected:
    /// Starts the motion. It has to reset whatever an earlier launch left behind.
    virtual void OnStartFly(const Shared<FlyHandle>& flying) = 0;
    virtual void OnTimeScaleUpdate(float scale) = 0;
    virtual void OnCollider(Ref<Collider> item);
    virtual bool CanHit(Ref<SceneObject> object) const;
    void OnDestroy() override;

    /// In flight and not paused. A ticker is run once more after it has left its list, so each tick asks this first.
    bool IsMoving() const { return m_handle && m_handle->IsFlying() && !IsThisPausing(); }
    /// The way that it covers in one logic tick at the handle's speed.
    float TickDistance() const;
    void CheckColliderSphere(Vec3 position, float range);
    static Vec3 RandomSpinAxis();

private:
    float timeScale = 1;
};

}  // namespace game
