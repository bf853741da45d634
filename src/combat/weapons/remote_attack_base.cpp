/*
 * Turns one shot into bullets in flight, and their hits into damage. Shooting notes where the
 * muzzle is, StartFire plays the flash and plans the volleys, and Fire splits each volley into
 * lines, for each of which Fireing launches a handle. The handle's callbacks lead back here: the
 * first bullet created reports the shot to the weapon, and a hit passes through OnBulletHit and
 * HitDamage to DamageManager. Bullets of one volley share a context, and those of a whole shot may
 * share a table of hit effects.
 */
#include "combat/weapons/remote_attack_base.h"

#include <span>

#include "actors/cars/car_data_processing.h"
#include "actors/enemies/boss_childer.h"
#include "actors/hero/player_entity.h"
#include "actors/hero/player_info.h"
#include "combat/damage/damage_manager.h"
#include "combat/effects/effect_manager.h"
#include "combat/projectiles/flying_object.h"
#include "combat/projectiles/flying_object_manager.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/tasks/coroutine_manager.h"

namespace game {

namespace {

constexpr float kAttackRange = 32;
constexpr float kSightRange = 35;
constexpr float kBulletSpeed = 160;
constexpr float kBulletLife = 10;
constexpr float kLossPerEjection = 0.1f;
constexpr float kKnockBackSpeed = 10;
constexpr float kKnockBackTime = 0.2f;
constexpr float kMuzzleFlashTime = 0.15f;

/// One bullet of a volley.
struct Line {
    float startX;      ///< To the shooter's right.
    float directionZ;  ///< Added to its direction, along the world's z.
    // Share of the shooter's attack. Each bullet of a larger volley is weaker, but the sum grows:
    // forward lines add up to 1, 1.4 and 1.8.
    float atkP;
    // Only hits of a main line can carry the sender's buffs. The forward tables mark one line
    // each, the oblique ones none.
    bool isMain = false;
};

constexpr Line kOneForward[] = {{0, 0, 1, true}};
constexpr Line kTwoForward[] = {{-0.4f, 0, 0.7f, true}, {0.4f, 0, 0.7f}};
constexpr Line kThreeForward[] = {{0, 0, 0.6f, true}, {-0.7f, 0, 0.6f}, {0.7f, 0, 0.6f}};
constexpr Line kOnePair[] = {{0, -0.4f, 0.8f}, {0, 0.4f, 0.8f}};
constexpr Line kTwoPairs[] = {{0, -0.4f, 0.7f}, {0, 0.4f, 0.7f}, {0.6f, -0.4f, 0.7f}, {-0.6f, 0.4f, 0.7f}};

// Counts above 3 still give three lines, and 0 or less gives none.
std::span<const Line> ForwardLines(int count) {
    if (count >= 3) return kThreeForward;
    if (count == 2) return kTwoForward;
    if (count == 1) return kOneForward;
    return {};
}

// Likewise stops at two pairs, which makes four lines.
std::span<const Line> ObliqueLines(int pairs) {
    if (pairs >= 2) return kTwoPairs;
    if (pairs == 1) return kOnePair;
    return {};
}

/// Shots take their car's speed with them, or they would never reach what drives ahead.
float CarSpeedOf(Ref<BaseEntity> shooter) {
    const auto hero = shooter.As<PlayerEntity>();
    return hero && hero->carDataProcessing ? hero->carDataProcessing->GetSpeed() : 0;
}

/// The entity on the object, or the one that it is a part of.
Ref<BaseEntity> VictimOf(Ref<SceneObject> hited) {
    if (!hited) return nullptr;
    if (const Ref<BaseEntity> entity = hited->GetComponent<BaseEntity>()) return entity;
    // A part without an entity of its own passes the hit to its parent, but only if it bears the
    // boss tag.
    const Ref<BossChilder> part = hited->Tag() == tag::kBoss ? hited->GetComponent<BossChilder>() : nullptr;
    return part ? part->parent : nullptr;
}

}  // namespace

RemoteAttackBase::RemoteAttackBase(WeaponType weaponType, Ref<BaseEntity> baseEntity, std::string bulletName,
                                   int audioId)
    : audioId(audioId), baseEntity(baseEntity), weaponType(weaponType), m_bulletName(std::move(bulletName)) {}

void RemoteAttackBase::Init(Ref<PlayerEntity> playerEntity) {
    const Ref<PlayerInfo> info = playerEntity->baseInfo.As<PlayerInfo>();
    // Runs whenever a weapon is loaded, and overwrites the ranges that the hero had before.
    info->atkRange = kAttackRange;
    info->sightRange = kSightRange;
}

bool RemoteAttackBase::Shooting(Ref<SceneObject> /*weapon*/, Ref<SceneObject> initPos, Ref<SceneObject> bulletShell,
                                float targetPos, Action<int> onShot, bool playSound) {
    action = std::move(onShot);
    shellAngel = targetPos;
    muzzleTrf = initPos;
    // Kept in the shooter's space, because a delayed volley must start from where the shooter
    // stands and faces by then.
    startPosition = baseEntity->Object()->InverseTransformPoint(muzzleTrf->Position());
    StartFire(bulletShell->Position(), targetPos, false, true, playSound);
    return true;
}

void RemoteAttackBase::StartFire(Vec3 bulletShell, float targetPos, bool /*isEnd*/, bool isMuzzleEffecct,
                                 bool playSound) {
    // Once a shot: the further volleys below bring neither flash nor shell.
    if (isMuzzleEffecct) {
        PlayMuzzleEffect(targetPos);
        GetBulletShell(bulletShell, targetPos);
    }

    const bool firesSeveral = rapidlyFireCount > 0 || forwardTrajectoryCount > 1 || ObliqueTrajectoryCount > 0;
    // One table for all the volleys of this shot; a lone bullet does without.
    const Shared<HitFxTable> shown = firesSeveral ? MakeShared<HitFxTable>() : nullptr;
    Fire(false, shown, playSound);
    // Counts the volleys after the first. With a count of 2 and a spacing of 0.1, they leave at 0,
    // 0.1 and 0.2 s.
    for (int volley = 1; volley <= rapidlyFireCount; ++volley) {
        const float delay = rapidlySpaceTime * float(volley);
        // Without spacing the volley leaves within this call and its main line keeps the sender's
        // buffs, which a delayed volley ignores.
        if (delay == 0) {
            Fire(false, shown, playSound);
        } else {
            CoroutineManager::WaitForSeconds(delay, {this, [this, shown, playSound] { Fire(true, shown, playSound); }});
        }
    }
}

void RemoteAttackBase::Fire(bool ignoreSentBuff, const Shared<HitFxTable>& hitFxPosTime, bool playSound) {
    if (playSound) AudioManager::Instance().PlaySounds(audioId);
    const auto context = MakeShared<FireContext>();
    context->hitFxPosTime = hitFxPosTime;

    const auto fireLines = [&](std::span<const Line> lines) {
        // The check keeps the oblique lines from replacing the set that the forward lines of this
        // volley already share. A group of one line creates none.
        if (lines.size() > 1 && !context->ejectioneds) context->ejectioneds.emplace();
        for (const Line& line : lines) {
            // Three forward bullets thus bring the sender's buffs to bear through the middle one
            // alone.
            Fireing({line.startX, 0, 0}, {0, 0, line.directionZ}, line.atkP, ignoreSentBuff || !line.isMain, context,
                    line.isMain);
        }
    };
    fireLines(ForwardLines(forwardTrajectoryCount));
    fireLines(ObliqueLines(ObliqueTrajectoryCount));
}

void RemoteAttackBase::Fireing(Vec3 startOffset, Vec3 dirctionOffset, float atkP, bool ignoreSentBuff,
                               const Shared<FireContext>& context, bool isMainBallistic) {
    const Shared<FlyHandle> handle =
        CreateFlyHandle(startOffset, dirctionOffset, atkP, ignoreSentBuff, context, isMainBallistic);
    // Done before the launch, so the context already knows the handle when its callbacks begin.
    context->AddHandle(*handle);
    FlyingObjectManager::FlyObject(m_bulletName, handle);
}

Shared<FlyHandle> RemoteAttackBase::NewHandle(Vec3 start, Vec3 dirctionOffset, float speed,
                                              const Shared<FireContext>& context) {
    const auto handle = MakeShared<FlyHandle>();
    handle->Parent = baseEntity->Object();
    handle->StartPosition = start;
    // The offset does not turn with the shooter. Facing along x, a line with 0.4 flies along (1,
    // 0, 0.4), about 22 degrees aside.
    handle->Dirction = baseEntity->Object()->Forward() + dirctionOffset;
    handle->MaxDuration = kBulletLife;
    handle->Speed = speed + CarSpeedOf(baseEntity);
    handle->through = through;
    handle->reflectCount = reflectCount;
    handle->ejectionCount = ejectionCount;
    handle->fireContext = context;
    handle->OnCreate += {this, &RemoteAttackBase::OnBulletCreate};
    return handle;
}

Shared<FlyHandle> RemoteAttackBase::CreateFlyHandle(Vec3 startOffset, Vec3 dirctionOffset, float atkP,
                                                    bool ignoreSentBuff, const Shared<FireContext>& context,
                                                    bool isMainBallistic) {
    // The offset is added before the transform, so a startX of 0.4 lies to the shooter's right
    // whichever way it faces.
    const Vec3 start = baseEntity->Object()->TransformPoint(startOffset + startPosition);
    const Shared<FlyHandle> handle = NewHandle(start, dirctionOffset, kBulletSpeed, context);
    handle->isCompleteOnHit = !through;
    handle->bMainBallistic = isMainBallistic;
    // The handle holds this callback, so it captures a Ref; a Shared one would make the handle
    // keep itself alive.
    const auto onHit = [=, this, launch = Ref(*handle)](Ref<FlyingObject> bullet, Ref<SceneObject> hited, int count) {
        // The number of ejections is read at the moment of the hit. Only a bullet's first hit,
        // with a count of 1, can carry the sender's buffs, so a piercing bullet does not apply
        // them to everyone on its way.
        OnBulletHit(bullet, hited, atkP * GetEjectionDamageReduceP(*launch), ignoreSentBuff || count != 1, launch,
                    isMainBallistic);
    };
    handle->OnHit = {this, onHit};
    return handle;
}

float RemoteAttackBase::GetEjectionDamageReduceP(const FlyHandle& flyHandle) {
    // Three ejections leave 0.7 of the damage and ten leave nothing; the floor keeps further ones
    // from turning it negative.
    return std::max(0.f, 1 - kLossPerEjection * float(flyHandle.ejectionIndex));
}

// Taken out before it is called, so one bullet reports the shot and the others call an empty
// Action.
void RemoteAttackBase::OnBulletCreate(Ref<FlyingObject> /*obj*/) { std::exchange(action, nullptr)(1); }

void RemoteAttackBase::OnBulletHit(Ref<FlyingObject> bullet, Ref<SceneObject> hited, float atkP, bool ignoreSentBuff,
                                   Ref<FlyHandle> flyHandle, bool isMainBallistic) {
    const Ref<BaseEntity> victim = VictimOf(hited);
    if (!victim) return;
    // Uses the attack at the time of the hit, not of the shot, so a change during the flight
    // counts. An attack of 50 with an atkP of 0.6 sends 30.
    HitDamage(bullet->Object()->Position(), baseEntity->baseInfo->Atk() * atkP, victim, ignoreSentBuff, flyHandle,
              isMainBallistic);
}

DamageSendInfo RemoteAttackBase::Blow(Vec3 hitPosition, float atk, bool ignoreSentBuff) const {
    return {.damage = atk,
            .type = DamageType::SimpleBullet,
            .fromType = DamageFromType::Attack,
            .hitPosition = hitPosition,
            .hitFromPosition = baseEntity->Object()->Position(),
            .ignoreSenderBuff = ignoreSentBuff,
            .ignoreHemophagia = ignoreSentBuff};
}

DamageReceiveInfo RemoteAttackBase::HitDamage(Vec3 hitPosition, float atk, Ref<BaseEntity> entity, bool ignoreSentBuff,
                                              Ref<FlyHandle> flyHandle, bool isMainBallistic) const {
    DamageSendInfo blow = Blow(hitPosition, atk, ignoreSentBuff);
    // Goes with the sender's buffs, so side bullets and later hits do not push again. The push
    // leads away from where the flight began, and 10 a second for 0.2 s makes 2 units.
    if (flyHandle && !ignoreSentBuff) {
        blow.RepleMotion = Normalized(entity->Object()->Position() - flyHandle->StartFlyPosition) * kKnockBackSpeed;
        blow.RepleDuration = kKnockBackTime;
    }
    return DamageManager::TransmitDamage(baseEntity, entity, std::move(blow), isMainBallistic);
}

void RemoteAttackBase::FlashAtMuzzle(const std::string& effect, float yaw) const {
    // Needs the muzzle that Shooting stores, so no flash may come before the first shot.
    EffectManager::PlayEffect(effect, muzzleTrf->Position(), kMuzzleFlashTime, {.Rotation = Euler(0, yaw, 0)});
}

}  // namespace game
