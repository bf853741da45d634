/*
 * Paces the hero's ranged attacks with timers. StartAtk aims, starts the clip and a cycle of 1 /
 * speed seconds, and fires at once or after the pattern's lead time; the end of the cycle restores
 * the animator and calls the caller back. StopAtk breaks this off and turns the rest of a cycle
 * whose shot has left into a cool-down, so that stopping and starting again gains no extra shots.
 * Init has to come first, as it sets the hero, the model and the pattern.
 */
#include "combat/weapons/remote_attack.h"

#include "actors/animation/player_animator.h"
#include "actors/hero/level_facts.h"
#include "actors/hero/player_entity.h"
#include "combat/weapons/bullet_patterns.h"
#include "engine/animation/animator.h"
#include "equipment/model/equip_tools.h"
#include "foundation/time/my_time_manager.h"
#include "foundation/util/tools.h"

namespace game {

REGISTER_COMPONENT(RemoteAttack);

namespace {

/// The hero aims this far beside its target, because it holds the weapon to one side.
constexpr float kAimAside = 0.8f;

// A model without such a child stands in for it, so shots and shells still have a place to come
// from.
Ref<SceneObject> ChildOrSelf(Ref<SceneObject> model, std::string_view name) {
    const Ref<SceneObject> child = model->Find(name);
    return child ? child : model;
}

Shared<RemoteAttackBase> MakePattern(BulletType bullets, WeaponType weaponType, Ref<BaseEntity> owner) {
    switch (bullets) {
        case BulletType::Ordinary: return MakeShared<RemoteAttackPlayerSimpleBullet>(weaponType, owner);
        case BulletType::Lightning: return MakeShared<RemoteAttackLightBullet>(weaponType, owner);
        case BulletType::Boomerang: return MakeShared<RemoteAttackBoomerang>(weaponType, owner);
    }
    return nullptr;
}

std::string_view AttackClipOf(WeaponType held) {
    switch (held) {
        case WeaponType::AK: return "GunAtk";
        case WeaponType::Handgun: return "HandgunShooting";
        case WeaponType::Shotgun: return "ShotgunShooting";
        case WeaponType::Boomerang: return "BoomerangAtk";
        default: return {};
    }
}

/// The nearest of the target's receive-attack points, or its position if it has none.
Vec3 AimPoint(const BaseEntity& target, Vec3 from) {
    std::optional<Vec3> nearest;
    if (!target.traRecvAttack.empty()) {
        for (const Ref<SceneObject>& point : target.vecTraRecvAttack) {
            if (!nearest || Distance(from, point->Position()) < Distance(from, *nearest)) nearest = point->Position();
        }
    }
    return nearest.value_or(target.Object()->Position());
}

// Empties the field too, because StopAtk takes a timer that is set for one that is still running.
void Cancel(Shared<TimeManager>& timer) { MyTimeManager::RemoveTimer(std::exchange(timer, nullptr)); }

}  // namespace

void RemoteAttack::Init(ControlMode _controlMode, WeaponType _weaponType, Ref<BaseEntity> _baseInfo,
                        Ref<SceneObject> _muzzle) {
    controlMode = _controlMode;
    weaponType = _weaponType;
    baseEntity = _baseInfo;
    BindWeapon(_muzzle);
    const EquipToPlayerInfo worn = EquipTools::GetPlayerWeaponType();
    Load(worn.weaponType, worn.bulletType);
}

void RemoteAttack::BindWeapon(Ref<SceneObject> model) {
    weapon = model;
    muzzle = ChildOrSelf(model, "Muzzle");
    bulletShell = ChildOrSelf(model, "BulletShell");
}

void RemoteAttack::Load(WeaponType held, BulletType bullets) {
    // A bullet type without a pattern keeps the one before, so the first Load needs a type that
    // has one.
    if (const auto pattern = MakePattern(bullets, weaponType, baseEntity)) remoteAttackBase = pattern;
    remoteAttackBase->Init(baseEntity.As<PlayerEntity>());
    const std::string_view clip = AttackClipOf(held);
    // A weapon without a clip here keeps the length loaded before.
    if (!clip.empty()) atkAnimatorTime = Tools::GetLengthByName(clip, HeroAnimator());
}

void RemoteAttack::StartAtk(Ref<BaseEntity> target, Action<> callBack) {
    // Comes before the check, so the hero turns to its target even while no cycle can start.
    if (target && level_facts::IsOnFoot()) Aim(*target);  // A car fires the way it drives.
    if (!IsCanAttack()) return callBack();

    isAtking = true;
    isShooting = false;
    endAttack = std::move(callBack);
    remoteAttackBase->StartAttack(weapon);
    StartCycle();

    // Shrinks as the pace grows: a lead time of 0.2 at speed 2 waits 0.1 s of a cycle of 0.5 s.
    const float leadTime = remoteAttackBase->GetBeforeAttackTime() * (1 / speed);
    if (leadTime <= 0) return UserShooting();
    Cancel(beforeAttackTimer);
    beforeAttackTimer = MyTimeManager::AddTimeTask(leadTime, {this, [this] { UserShooting(); }}, true);
}

void RemoteAttack::Aim(const BaseEntity& target) {
    const Vec3 own = Object()->Position();
    const Vec3 aim = AimPoint(target, own);
    // Its own height keeps the hero upright. Seen from x 0, a target at x 10 and z 5 is aimed at
    // with z 5.8, one at x -10 and z 5 with z 4.2.
    Object()->LookAt({aim.x, own.y, own.x > aim.x ? aim.z - kAimAside : aim.z + kAimAside});
}

void RemoteAttack::StartCycle() {
    // Has to be read before SetSpeed below changes it; EndCycle and StopAtk put it back.
    sourceAnimatorSpeed = HeroAnimator()->Speed();
    baseEntity->animator->SetAnimator(PlayAnimatorType::Atk01);
    // Fits the clip to the cycle: one of 1.2 s at speed 2 plays 2.4 times as fast and lasts 0.5 s.
    HeroAnimator()->SetSpeed(atkAnimatorTime * speed);
    lengthAttackTimer = MyTimeManager::AddTimeTask(1 / speed, {this, &RemoteAttack::EndCycle}, true);
}

void RemoteAttack::EndCycle() {
    lengthAttackTimer = nullptr;
    HeroAnimator()->SetSpeed(sourceAnimatorSpeed);
    isAtking = false;
    // Comes last, since the callback may start the next cycle, which needs isAtking cleared and
    // sets the timer anew.
    endAttack();
}

// The yaw is read when the shot leaves, so a turn during the lead time still counts.
void RemoteAttack::UserShooting() { Shoot(baseEntity->Object()->EulerAngles().y, true); }

void RemoteAttack::Shoot(float yaw, bool playSound) {
    remoteAttackBase->Shooting(weapon, muzzle, bulletShell, yaw, {this, &RemoteAttack::ShootingComplete}, playSound);
}

void RemoteAttack::StopAtk() {
    remoteAttackBase->StopAttack(weapon);
    isAtking = false;
    // A cool-down from an earlier break-off outlasts a further stop.
    isCD = bool(cdAttackTimer);
    HeroAnimator()->SetSpeed(sourceAnimatorSpeed);

    Cancel(beforeAttackTimer);
    // At speed 2, a stop 0.2 s into the cycle leaves a cool-down of 0.3 s if the shot has left,
    // and none during the lead time. The remainder must be read before the timer is cancelled
    // below.
    if (lengthAttackTimer && isShooting) {
        isCD = true;
        cdAttackTimer =
            MyTimeManager::AddTimeTask(lengthAttackTimer->Remaining(), {this, &RemoteAttack::EndCoolDown}, true);
    }
    Cancel(lengthAttackTimer);
    isShooting = false;
}

void RemoteAttack::EndCoolDown() {
    cdAttackTimer = nullptr;
    isCD = false;
}

Ref<Animator> RemoteAttack::HeroAnimator() const { return baseEntity->animator->animator; }

}  // namespace game
