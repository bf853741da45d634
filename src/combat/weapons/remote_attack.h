#pragma once

#include "combat/weapons/attack_able.h"
#include "foundation/types/weapon_types.h"

namespace engine {
class Animator;
}

namespace game {

class RemoteAttackBase;
class TimeManager;

/// The hero's ranged weapon. It aims and keeps the pace of the attacks; what a shot is made of is its pattern's matter.
class RemoteAttack : public Component, public IAttackAble {
public:
    /// `_muzzle` is the weapon's model. The pattern is that of the weapon worn.
    void Init(ControlMode _controlMode, WeaponType _weaponType, Ref<BaseEntity> _baseInfo, Ref<SceneObject> _muzzle);
    /// Fires from another model from now on, with the same pattern and counters.
    void BindWeapon(Ref<SceneObject> model);
    /// Takes a new pattern for `bullets`, and the attack clip that goes with `held`.
    void Load(WeaponType held, BulletType bullets);

    float AtkSpeed() const override { return speed; }
    void SetAtkSpeed(float value) override { speed = value; }
    bool IsCanAttack() const override { return !isAtking && !isCD; }
    void StartAtk(Ref<BaseEntity> target, Action<> callBack) override;
    void StopAtk() override;
    void UserShooting(float angle) override { Shoot(angle, false); }
    /// The shot of the cycle, straight ahead.
    void UserShooting();
    void ShootingComplete(int /*i*/) { isShooting = true; }

    Ref<BaseEntity> baseEntity;  ///< The hero.
    Ref<SceneObject> weapon;
    Ref<SceneObject> muzzle;
    Ref<SceneObject> bulletShell;
    ControlMode controlMode = ControlMode::User;
    WeaponType weaponType = WeaponType::Default;
    Shared<RemoteAttackBase> remoteAttackBase;
    float atkAnimatorTime = 0;  ///< The length of the attack clip.
    bool isAtking = false;
    bool isShooting = false;  ///< The shot of this cycle has left.
    bool isCD = false;        ///< It waits out a cycle that was broken off after its shot.

private:
    void Aim(const BaseEntity& target);
    void StartCycle();
    void EndCycle();
    void EndCoolDown();
    void Shoot(float yaw, bool playSound);
    Ref<Animator> HeroAnimator() const;

    Action<> endAttack;
    float speed = 2;
    float sourceAnimatorSpeed = 1;
    Shared<TimeManager> beforeAttackTimer;
    Shared<TimeManager> lengthAttackTimer;
    Shared<TimeManager> cdAttackTimer;
};

}  // namespace game
