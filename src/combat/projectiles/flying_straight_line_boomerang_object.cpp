/*
 * Sends a projectile out on the straight flight of its base class and turns it round at a wall
 * once no reflection is left, at a hit that it does not fly on from, or after a set time.
 * OnStartFly chooses whom it returns to before the base starts the flight. The turns all go
 * through GoBack, which sets the handle's isBack, and from then on Advance, OnCollider and OnHit
 * act differently. Here the flight ends when it comes close enough to the hand, or when a tick
 * throws.
 */
#include "combat/projectiles/flying_straight_line_boomerang_object.h"

#include "engine/physics/collider.h"
#include "engine/render/effects/trail_renderer.h"
#include "foundation/time/my_time_manager.h"

namespace game {

REGISTER_COMPONENT(FlyingStraightLineBoomerangObject);

namespace {

constexpr float kCatchDistance = 2.5f;

}  // namespace

void FlyingStraightLineBoomerangObject::Describe(Fields& fields) {
    FlyingStraightLineObject::Describe(fields);
    fields("maxFlyDuration", maxFlyDuration);
    fields("backPositionOffset", backPositionOffset);
    fields("backSpeedP", backSpeedP);
    fields("trailRenderer1", trailRenderer1);
    fields("trailRenderer2", trailRenderer2);
}

void FlyingStraightLineBoomerangObject::OnStartFly(const Shared<FlyHandle>& flying) {
    if (trailRenderer1) trailRenderer1->Clear();
    if (trailRenderer2) trailRenderer2->Clear();
    flying->isCompleteOnHit = false;
    flying->SetMultipleHits(true);
    const auto catcher = flying->Info.As<Ref<SceneObject>>();
    m_backTarget = catcher ? catcher : flying->Parent;

    // Before the start, whose contact test may turn it at once.
    SetIsBack(false);
    SetBackTimer();
    FlyingStraightLineObject::OnStartFly(flying);
}

void FlyingStraightLineBoomerangObject::SetBackTimer() {
    ClearBackTimer();
    if (maxFlyDuration <= 0) return;
    m_backTimer = m_handle->AddTimer(maxFlyDuration, {this, &FlyingStraightLineBoomerangObject::GoBack});
}

// Cancels the timer only if the handle still lists it, so a second call in a row cancels nothing.
void FlyingStraightLineBoomerangObject::ClearBackTimer() {
    if (RemoveFirst(m_handle->Timers(), m_backTimer)) MyTimeManager::RemoveTimer(m_backTimer);
    m_backTimer = nullptr;
}

void FlyingStraightLineBoomerangObject::GoBack() {
    // A second turn would apply the factor again: with backSpeedP 2, a speed of 30 becomes 60 and
    // must not become 120.
    if (IsBack()) return;
    m_handle->Speed *= backSpeedP;
    m_handle->StartFlyPosition = Object()->Position();
    SetIsBack(true);
    SetBackTimer();
    m_handle->HitedList().clear();
}

void FlyingStraightLineBoomerangObject::IUpdate() {
    if (!IsMoving()) return;
    try {
        CheckColliderWhenDue();
        Spin();
        // The contact test above can complete the flight, which must not then move on.
        if (IsMoving()) Advance();
    } catch (const std::exception& error) {
        Log::Error(std::string("异常: ") + error.what());
        m_handle->CompleteFly();
    }
}

void FlyingStraightLineBoomerangObject::Advance() {
    if (!IsBack()) return FlyingStraightLineObject::Advance();
    // The hand is worked out anew each tick, so the way back bends after a thrower who moves.
    const Vec3 hand = m_backTarget->Position() + backPositionOffset;
    const Vec3 position = Object()->Position();
    Object()->SetPosition(position + Normalized(hand - position) * TickDistance());
    if (Distance(Object()->Position(), hand) <= kCatchDistance) m_handle->CompleteFly();
}

void FlyingStraightLineBoomerangObject::OnCollider(Ref<Collider> item) {
    if (!IsWall(*item->Object())) return FlyingObject::OnCollider(item);
    // On the way back a wall neither bounces it nor ends the flight.
    if (IsBack()) return;
    if (reflectCount > 0) {
        Reflect(item->Object());
    } else {
        GoBack();
    }
}

void FlyingStraightLineBoomerangObject::OnHit(Ref<SceneObject> hitedGo) {
    PlayHitFX(hitedGo);
    if (!hitedGo || IsBack()) return;
    // The handle's count tells whether this flight jumps at all. If it does, a failed jump turns
    // it back even when `through` is set; otherwise `through` alone decides.
    const bool fliesOn = m_handle->ejectionCount > 0 ? TryEjection(hitedGo) : m_handle->through;
    if (!fliesOn) GoBack();
}

}  // namespace game
