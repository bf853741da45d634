/*
 * Holds what all projectiles share: taking on a launch, passing on the time scale, finding
 * contacts and playing hit effects. An overlap query yields colliders, one of them is chosen
 * through CanHit, and OnCollider reports it to the handle, which answers through OnHit. The handle
 * stays in m_handle after the flight, so the contact tests ask IsMoving first.
 */
#include "combat/projectiles/flying_object.h"

#include "combat/effects/effect_manager.h"
#include "combat/entity/base_entity.h"
#include "combat/projectiles/fire_context.h"
#include "combat/projectiles/flying_object_manager.h"
#include "engine/physics/physics.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/update/update_manager.h"

namespace game {

namespace {

// Hit effects of one shot keep this far apart in space, or else in time.
constexpr float kHitFxSpacing = 3;
constexpr float kHitFxInterval = 0.25f;

bool IsGround(const SceneObject& object) { return object.Tag() == "Map" || object.Tag() == "Lu"; }

}  // namespace

void FlyingObject::Describe(Fields& fields) {
    fields("hitTargetTags", hitTargetTags);
    fields("ignoreHitTagList", ignoreHitTagList);
    fields("hitEffect", hitEffect);
    fields("hitEntitySoundID", hitEntitySoundID);
}

void FlyingObject::StartFly(Shared<FlyHandle> flying) {
    // Set before OnStartFly, whose overrides already reach the launch through m_handle.
    m_handle = flying;
    OnStartFly(flying);
}

void FlyingObject::SetTimeScale(float scale) {
    // The new scale is stored even when there is no handle yet, so a component paused before its
    // first launch starts out paused.
    if (std::exchange(timeScale, scale) == scale || !m_handle) return;
    m_handle->PassTimeScale(scale);
    OnTimeScaleUpdate(scale);
}

void FlyingObject::OnDestroy() {
    if (!m_handle) return;
    m_handle->ClearEffects();
    m_handle->OnRecovery.Clear();  // There is nothing left to give back.
    m_handle->Recover(true);
    // The cleared recovery callback would have taken the handle off the manager's list, so that is
    // done here.
    FlyingObjectManager::RemoveHandle(*m_handle);
}

// At a speed of 10, a tick of 0.02 seconds and a scale of 0.5, this gives 0.1 units.
float FlyingObject::TickDistance() const { return m_handle->Speed * UpdateManager::LogicFrameTime * timeScale; }

Vec3 FlyingObject::RandomSpinAxis() {
    const auto draw = [] { return Random::Range(0.f, 360.f); };
    return Normalized(Vec3{draw(), draw(), draw()});
}

void FlyingObject::CheckColliderSphere(Vec3 position, float range) {
    if (IsMoving()) ChickColliders(Physics::OverlapSphere(WithY(position, kContactHeight), range));
}

// The first query, at contact height and without the rotation, only decides whether to go on. The
// second, at the projectile's own height and rotation, supplies the colliders.
void FlyingObject::CheckColliderBox(Vec3 halfExtents) {
    const Vec3 position = Object()->Position();
    if (!IsMoving() || Physics::OverlapBox(WithY(position, kContactHeight), halfExtents).empty()) return;
    ChickColliders(Physics::OverlapBox(position, halfExtents, Object()->Rotation()));
}

// The first actor wins, otherwise the first collider that can be hit: a wall, a crate and a boss
// give the boss, a wall and a crate give the wall.
void FlyingObject::ChickColliders(const std::vector<Ref<Collider>>& cols) {
    Ref<Collider> chosen;
    for (const Ref<Collider>& collider : cols) {
        if (!CanHit(collider->Object())) continue;
        const bool isActor = bool(collider->GetComponent<BaseEntity>());
        if (isActor || !chosen) chosen = collider;
        if (isActor) break;
    }
    if (!chosen) return;
    // Recorded before the hit is reported, so that whatever the hit sets off already finds the
    // object in the list.
    if (m_handle->MultipleHits()) m_handle->HitedList().push_back(chosen->Object());
    OnCollider(chosen);
}

// An ignored tag rules an object out even if it is also among the target tags.
bool FlyingObject::CanHit(Ref<SceneObject> object) const {
    return object != m_handle->Parent && !Contains(m_handle->HitedList(), object) &&
           !Contains(ignoreHitTagList, object->Tag()) &&
           (hitTargetTags.empty() || Contains(hitTargetTags, object->Tag()));
}

void FlyingObject::OnCollider(Ref<Collider> item) { m_handle->Hit(item->Object()); }

void FlyingObject::PlayHitFX(Ref<SceneObject> hitedGo) {
    if (hitEffect.Name.empty() || (hitedGo && IsGround(*hitedGo))) return;
    const Shared<FireContext>& volley = m_handle->fireContext;
    // The check comes before the sound as well, so a suppressed effect is also silent.
    if (volley && !CheckFireContentCanPlayHitFx(*volley, Object()->Position())) return;
    if (hitedGo) PlayerHitSound(hitedGo);
    EffectManager::PlayEffect(hitEffect, Object(), hitedGo, {}, true);
}

// An entry blocks only if it is near in both respects: 2 units away and 0.1 seconds old blocks,
// while 2 units and 0.3 seconds, or 5 units at any age, does not. The table is reached through a
// pointer, so it is updated although the context is const.
bool FlyingObject::CheckFireContentCanPlayHitFx(const FireContext& fireContext, Vec3 position) {
    if (!fireContext.hitFxPosTime) return true;
    HitFxTable& shown = *fireContext.hitFxPosTime;
    const float now = Time::Now();
    for (const auto& [place, time] : shown) {
        if (Distance(place, position) <= kHitFxSpacing && now - time <= kHitFxInterval) return false;
    }
    // Replaces an older entry for exactly this spot, so that each place is listed once with its
    // latest time.
    std::erase_if(shown, [position](const auto& entry) { return entry.first == position; });
    shown.emplace_back(position, now);
    return true;
}

// An ID of 0 or less means no sound.
void FlyingObject::PlayerHitSound(Ref<SceneObject> item) const {
    const bool isActor = item->Tag() == tag::kBoss || item->Tag() == tag::kPlayer;
    if (hitEntitySoundID > 0 && isActor) AudioManager::Instance().PlaySounds(hitEntitySoundID);
}

}  // namespace game
