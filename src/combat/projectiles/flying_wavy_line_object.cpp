/*
 * Flies a child object in a zigzag ahead of a root that stays put, while the base class does its
 * bounces and jumps from the root. Contact tests therefore use the child's position, and CatchUp
 * brings the root forward before the base handles a contact.
 */
#include "combat/projectiles/flying_wavy_line_object.h"

#include "foundation/update/update_manager.h"

namespace game {

REGISTER_COMPONENT(FlyingWavyLineObject);

namespace {

constexpr const char* kChildName = "tuowei1";
constexpr float kSwayReach = 1.5f;
constexpr float kSwayTime = 0.2f;  ///< From one side to the other.
constexpr float kChildHeight = 0.5f;

// A triangle wave: 1.5 at 0 s, 0 at 0.1 s, -1.5 at 0.2 s and 1.5 again at 0.4 s.
float SwayAt(float seconds) { return Lerp(-kSwayReach, kSwayReach, std::abs(Repeat(seconds / kSwayTime, 2) - 1)); }

}  // namespace

void FlyingWavyLineObject::OnStartFly(const Shared<FlyHandle>& flying) {
    if (!traChild) traChild = Object()->At(kChildName);
    swayTime = 0;
    traChild->SetLocalPosition({SwayAt(0), 0, 0});
    if (!Object()->IsActive()) {
        Object()->SetActive(true);
        Log::Error("为什么不是激活状态?");
    }
    // The base tests for contact at once, at the child, so the child must be in place by now.
    FlyingStraightLineObject::OnStartFly(flying);
}

void FlyingWavyLineObject::Advance() {
    swayTime += UpdateManager::LogicFrameTime * TimeScale();
    traChild->SetLocalPosition({SwayAt(swayTime), kChildHeight, traChild->LocalPosition().z + TickDistance()});
}

void FlyingWavyLineObject::CheckCollider() {
    if (traChild) CheckColliderSphere(traChild->Position(), CollidierRange);
}

void FlyingWavyLineObject::OnCollider(Ref<Collider> item) {
    CatchUp();
    FlyingStraightLineObject::OnCollider(item);
}

void FlyingWavyLineObject::OnHit(Ref<SceneObject> hitedGo) {
    CatchUp();
    FlyingStraightLineObject::OnHit(hitedGo);
}

/// Bounces, jumps and hit effects all start from the root.
void FlyingWavyLineObject::CatchUp() {
    const Vec3 child = traChild->LocalPosition();
    // Only the forward distance moves to the root; the sway stays with the child, which thus keeps
    // its place along the path. A repeated call finds z at 0 and moves nothing.
    Object()->SetPosition(Object()->TransformPoint({0, 0, child.z}));
    traChild->SetLocalPosition({child.x, child.y, 0});
}

}  // namespace game
