#pragma once

#include "combat/damage/damage_info.h"
#include "combat/projectiles/fire_context.h"
#include "foundation/types/weapon_types.h"

namespace game {

class FlyingObject;
class PlayerEntity;

/// A bullet pattern: the volleys and lines of one shot, and what a hit does. Buffs change its counters at any time.
class RemoteAttackBase : public SharedObject {
public:
    RemoteAttackBase(WeaponType weaponType, Ref<BaseEntity> baseEntity, std::string bulletName, int audioId);

    /// Gives the hero the reach of a ranged weapon.
    virtual void Init(Ref<PlayerEntity> playerEntity);
    virtual void StartAttack(Ref<SceneObject> /*weapon*/) {}
    virtual void StopAttack(Ref<SceneObject> /*weapon*/) {}
    /// Seconds from the start of a cycle to its shot, at one attack a second.
    virtual float GetBeforeAttackTime() const { return m_beforeAtkTime; }
    /// Fires a shot from the muzzle `initPos`, the way that the shooter faces; the yaw `targetPos` turns only the
    /// flash. `action` hears when its first bullet has left.
    virtual bool Shooting(Ref<SceneObject> weapon, Ref<SceneObject> initPos, Ref<SceneObject> bulletShell,
                          float targetPos, Action<int> action, bool playSound);

    /// What is left of a bullet's damage after its jumps.
    static float GetEjectionDamageReduceP(const FlyHandle& flyHandle);

    int forwardTrajectoryCount = 1;
    int ObliqueTrajectoryCount = 0;  ///< Pairs.
    int rapidlyFireCount = 0;        ///< Further volleys.
    float rapidlySpaceTime = 0.05f;
    bool through = false;
    int audioId;
    int reflectCount = 0;
    int ejectionCount = 0;
    Ref<BaseEntity> baseEntity;  ///< The shooter.
    WeaponType weaponType;

protected:
    /// Launches a bullet. `startOffset` is in the shooter's axes, `dirctionOffset` in the world's; `atkP` is its share
    /// of the shooter's attack.
    virtual void Fireing(Vec3 startOffset, Vec3 dirctionOffset, float atkP, bool ignoreSentBuff,
                         const Shared<FireContext>& context, bool isMainBallistic);
    virtual Shared<FlyHandle> CreateFlyHandle(Vec3 startOffset, Vec3 dirctionOffset, float atkP, bool ignoreSentBuff,
                                              const Shared<FireContext>& context, bool isMainBallistic);
    virtual void OnBulletCreate(Ref<FlyingObject> obj);
    /// `hited` may be nothing.
    virtual void OnBulletHit(Ref<FlyingObject> bullet, Ref<SceneObject> hited, float atkP, bool ignoreSentBuff,
                             Ref<FlyHandle> flyHandle, bool isMainBallistic);
    virtual void GetBulletShell(Vec3 /*initPos*/, float /*angle*/) {}
    virtual void PlayMuzzleEffect(float /*target*/) {}

    /// What the handles of all patterns have in common.
    Shared<FlyHandle> NewHandle(Vec3 start, Vec3 dirctionOffset, float speed, const Shared<FireContext>& context);
    void FlashAtMuzzle(const std::string& effect, float yaw) const;
    /// A bullet's blow, without knock-back.
    DamageSendInfo Blow(Vec3 hitPosition, float atk, bool ignoreSentBuff) const;
    DamageReceiveInfo HitDamage(Vec3 hitPosition, float atk, Ref<BaseEntity> entity, bool ignoreSentBuff,
                                Ref<FlyHandle> flyHandle, bool isMainBallistic) const;

    Ref<SceneObject> muzzleTrf;
    Vec3 startPosition;  ///< The muzzle, in the shooter's space.
    float shellAngel = 0;
    float m_beforeAtkTime = 0;

private:
    void StartFire(Vec3 bulletShell, float targetPos, bool isEnd, bool isMuzzleEffecct, bool playSound);
    void Fire(bool ignoreSentBuff, const Shared<HitFxTable>& hitFxPosTime, bool playSound);

    Action<int> action;
    std::string m_bulletName;
};

}  // namespace game
