/*
 * Tells taps from drags by comparing where the pointer went down with where it came up. A tap
 * becomes a ray from the main camera, and the tag of whatever it hits is logged; without a main
 * camera the tap is dropped.
 */
#include "actors/hero/lock_enemy.h"

#include "actors/hero/player_entity.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "foundation/events/event_center.h"

namespace game {

REGISTER_COMPONENT(LockEnemy);

namespace {

constexpr float kTapTolerance = 0.5f;
constexpr float kReach = 2000;

}  // namespace

void LockEnemy::Start() {
    Log::Error("锁定：" + Object()->Name());
    playerEntity = GetComponent<PlayerEntity>();
    EventCenter::Addlistener(MyEventType::AutomatedAtk, this, [this](bool on) { isAutomatedAtk = on; });
}

void LockEnemy::Update() {
    if (playerEntity->isDeath) return;

    const Vec2 pointer = Input::PointerPosition();
    if (Input::WasPointerPressed()) pressPosition = pointer;
    // The comparison is strict: a release 0.3 away from the press is a tap, one 0.5 away is not.
    if (Input::WasPointerReleased() && Distance(pointer, pressPosition) < kTapTolerance) LogWhatIsAt(pointer);
}

void LockEnemy::LogWhatIsAt(Vec2 pointer) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    if (const auto hit = Physics::Raycast(camera->ScreenPointToRay(pointer), kReach)) {
        Log::Info("锁定敌人：" + hit->Object()->Tag());
    }
}

}  // namespace game
