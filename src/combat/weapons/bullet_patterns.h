#pragma once

#include "combat/weapons/remote_attack_base.h"

namespace game {

/// Ordinary bullets.
class RemoteAttackPlayerSimpleBullet : public RemoteAttackBase {
public:
    RemoteAttackPlayerSimpleBullet(WeaponType weaponType, Ref<BaseEntity> baseEntity);

protected:
    void PlayMuzzleEffect(float target) override;
};

/// Lightning, which leaps from the enemy that it hits to all those near.
class RemoteAttackLightBullet : public RemoteAttackBase {
public:
    RemoteAttackLightBullet(WeaponType weaponType, Ref<BaseEntity> baseEntity);

    float range = 7.5f;  ///< How far it leaps.

protected:
    void OnBulletHit(Ref<FlyingObject> bullet, Ref<SceneObject> hited, float atkP, bool ignoreSentBuff,
                     Ref<FlyHandle> flyHandle, bool isMainBallistic) override;
    void PlayMuzzleEffect(float target) override;

private:
    void HitLightDamage(Vec3 hitPosition, float atk, Ref<BaseEntity> entity) const;
};

/// A boomerang, which leaves the hand and hits again on its way back.
class RemoteAttackBoomerang : public RemoteAttackBase {
public:
    RemoteAttackBoomerang(WeaponType weaponType, Ref<BaseEntity> baseEntity);

    void StartAttack(Ref<SceneObject> weapon) override { weapon->SetActive(true); }
    void StopAttack(Ref<SceneObject> weapon) override { weapon->SetActive(true); }
    float GetBeforeAttackTime() const override;
    bool Shooting(Ref<SceneObject> weapon, Ref<SceneObject> initPos, Ref<SceneObject> bulletShell, float targetPos,
                  Action<int> action, bool playSound) override;

protected:
    Shared<FlyHandle> CreateFlyHandle(Vec3 startOffset, Vec3 dirctionOffset, float atkP, bool ignoreSentBuff,
                                      const Shared<FireContext>& context, bool isMainBallistic) override;
};

}  // namespace game
