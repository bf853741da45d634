/*
 * Supplies three bullet patterns on top of a shared base, which calls into them for the muzzle
 * flash, the launch handle and the hit. The plain one chooses only bullet, sound and flash. The
 * lightning one turns a hit that carries the sender's buffs into weaker blows on everything near,
 * and the boomerang replaces the start, speed and hit rules of the flight.
 */
#include "combat/weapons/bullet_patterns.h"

#include "combat/damage/damage_manager.h"
#include "combat/effects/effect_manager.h"
#include "combat/entity/base_entity.h"
#include "combat/projectiles/flying_object.h"
#include "foundation/audio/sound_ids.h"

namespace game {

namespace {

constexpr const char* kSparkEffect = "FX_wuqi_shandianqiang_hit";
constexpr const char* kChainEffect = "FX_wuqi_shandianqiang_hit1";
constexpr float kSparkHeight = 1.5f;
constexpr float kSparkTime = 0.5f;
constexpr float kChainShare = 0.5f;

const Vec3 kThrowPoint{0, 3.5f, 4};
constexpr float kThrowLeadTime = 0.2f;
constexpr float kBoomerangSpeed = 120;
constexpr float kReturnShare = 0.5f;

// Looks at the object and then one level up, no further. Gives null for a null object or if
// neither holds an entity.
Ref<BaseEntity> EntityOnOrAbove(Ref<SceneObject> object) {
    if (!object) return nullptr;
    if (const Ref<BaseEntity> own = object->GetComponent<BaseEntity>()) return own;
    return object->Parent() ? object->Parent()->GetComponent<BaseEntity>() : nullptr;
}

}  // namespace

RemoteAttackPlayerSimpleBullet::RemoteAttackPlayerSimpleBullet(WeaponType weaponType, Ref<BaseEntity> baseEntity)
    : RemoteAttackBase(weaponType, baseEntity, "PlayerSimpleBullet", sound::kGunShot) {}

void RemoteAttackPlayerSimpleBullet::PlayMuzzleEffect(float target) { FlashAtMuzzle("GunMuzzle", target); }

RemoteAttackLightBullet::RemoteAttackLightBullet(WeaponType weaponType, Ref<BaseEntity> baseEntity)
    : RemoteAttackBase(weaponType, baseEntity, "LightBullet", sound::kLightningShot) {}

void RemoteAttackLightBullet::PlayMuzzleEffect(float target) { FlashAtMuzzle("LightMuzzle", target); }

void RemoteAttackLightBullet::OnBulletHit(Ref<FlyingObject> bullet, Ref<SceneObject> hited, float atkP,
                                          bool ignoreSentBuff, Ref<FlyHandle> flyHandle, bool isMainBallistic) {
    const Vec3 position = bullet->Object()->Position();
    // Read anew for each blow, so a change of attack caused by one blow already counts for the
    // next.
    const auto atk = [&] { return baseEntity->baseInfo->Atk() * atkP; };
    const Ref<BaseEntity> victim = EntityOnOrAbove(hited);
    if (victim) HitDamage(position, atk(), victim, ignoreSentBuff, flyHandle, isMainBallistic);

    // Side lines, delayed volleys and later hits of the same bullet ignore the sender's buffs, so
    // they spark without leaping.
    const bool chains = victim && !ignoreSentBuff;
    EffectManager::PlayEffect(chains ? kChainEffect : kSparkEffect, WithY(position, kSparkHeight), kSparkTime);
    if (!chains) return;
    for (const Ref<BaseEntity>& other : DetectionRangeTools::GetInRangeEntity(position, range)) {
        // The victim has had its full blow, and the shooter may stand in range itself. With an
        // attack of 100 and an atkP of 0.8, the victim is sent 80 and each neighbour 40.
        if (other != victim && other != baseEntity) HitLightDamage(position, atk() * kChainShare, other);
    }
}

void RemoteAttackLightBullet::HitLightDamage(Vec3 hitPosition, float atk, Ref<BaseEntity> entity) const {
    // Ignores the sender's buffs and bypasses HitDamage, so a leap sets no knock-back.
    DamageManager::TransmitDamage(baseEntity, entity, Blow(hitPosition, atk, true));
}

RemoteAttackBoomerang::RemoteAttackBoomerang(WeaponType weaponType, Ref<BaseEntity> baseEntity)
    : RemoteAttackBase(weaponType, baseEntity, "BoomerangBullet", sound::kBoomerangShot) {}

float RemoteAttackBoomerang::GetBeforeAttackTime() const { return kThrowLeadTime; }

bool RemoteAttackBoomerang::Shooting(Ref<SceneObject> weapon, Ref<SceneObject> initPos, Ref<SceneObject> bulletShell,
                                     float targetPos, Action<int> onShot, bool playSound) {
    // The held model vanishes with the throw, until StartAttack or StopAttack shows it again.
    weapon->SetActive(false);
    return RemoteAttackBase::Shooting(weapon, initPos, bulletShell, targetPos, std::move(onShot), playSound);
}

Shared<FlyHandle> RemoteAttackBoomerang::CreateFlyHandle(Vec3 startOffset, Vec3 dirctionOffset, float atkP,
                                                         bool ignoreSentBuff, const Shared<FireContext>& context,
                                                         bool isMainBallistic) {
    // Holds a world position here, whereas the base's Shooting stores one local to the shooter. It
    // is computed afresh from the throw point for each line, so nothing adds up over a volley.
    startPosition = baseEntity->Object()->TransformPoint(startOffset + kThrowPoint);
    const Shared<FlyHandle> handle = NewHandle(startPosition, dirctionOffset, kBoomerangSpeed, context);
    handle->isHitOnComplete = false;
    const auto onHit = [=, this, launch = Ref(*handle)](Ref<FlyingObject> bullet, Ref<SceneObject> hited, int count) {
        if (count == 1) return OnBulletHit(bullet, hited, atkP, ignoreSentBuff, launch, isMainBallistic);
        // A later hit with an atkP of 1, on the way back and after one ejection, deals 1 * 0.5 *
        // 0.9 = 0.45 of the attack.
        const float share = atkP * (launch->isBack ? kReturnShare : 1) * GetEjectionDamageReduceP(*launch);
        OnBulletHit(bullet, hited, share, false, launch, isMainBallistic);
    };
    handle->OnHit = {this, onHit};
    return handle;
}

}  // namespace game
