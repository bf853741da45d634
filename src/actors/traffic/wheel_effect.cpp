/*
 * Reuses the child objects as a pool of tyre marks. StartEffect takes an idle one, FixedUpdate
 * keeps it on the car, and StopEffect lets go of it and frees it a second later.
 */
#include "actors/traffic/wheel_effect.h"

#include "foundation/time/my_time_manager.h"

namespace game {

REGISTER_COMPONENT(WheelEffect);

namespace {

constexpr float kLingerSeconds = 1;

}  // namespace

void WheelEffect::Start() {
    for (const Ref<SceneObject>& child : Object()->Children()) {
        wheelEffects.push_back(MakeShared<wheelEffect>(wheelEffect{.effectObj = child}));
    }
}

void WheelEffect::StartEffect() {
    startEffect = true;
    const auto idle = std::ranges::find_if(wheelEffects, [](const auto& mark) { return !mark->isShow; });
    if (idle == wheelEffects.end()) return;
    wheel = *idle;
    wheel->isShow = true;
    // Placed before it is shown, so it does not appear where it was last left.
    Follow();
    wheel->effectObj->SetActive(true);
}

void WheelEffect::StopEffect() {
    if (!wheel) return;
    startEffect = false;
    // The task keeps its own hold on the mark, so a new skid within that second can set `wheel` to
    // another. This one stays in use until then.
    const auto release = [mark = std::exchange(wheel, nullptr)] {
        mark->effectObj->SetActive(false);
        mark->isShow = false;
    };
    MyTimeManager::AddTimeTask(kLingerSeconds, {this, release});
}

void WheelEffect::FixedUpdate() {
    if (startEffect && wheel && car) Follow();
}

void WheelEffect::Follow() {
    wheel->effectObj->SetPosition(car->Position());
    wheel->effectObj->SetRotation(car->Rotation());
}

}  // namespace game
