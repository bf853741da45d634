/*
 * Runs a pooled bomb from its placing to its return. Init registers for logic updates and pauses,
 * IUpdate counts to the blast time, Blast hides the object and plays the explosion, and Finish
 * runs the callback and gives the object back.
 */
#include "level/tasks/bomb.h"

#include "combat/effects/effect_manager.h"
#include "foundation/events/event_center.h"
#include "foundation/pools/object_pool.h"
#include "foundation/update/update_manager.h"

namespace game {

REGISTER_COMPONENT(Bomb);

void Bomb::Describe(Fields& fields) {
    fields("blastTime", blastTime);
    fields("startEffectInfo", startEffectInfo);
    fields("hitCompleteEffectInfo", hitCompleteEffectInfo);
}

void Bomb::Init(Vec3 position, Action<> callBack) {
    Object()->SetPosition(position);
    action = std::move(callBack);
    isStart = true;
    // Blast undoes this registration and the listener below.
    UpdateManager::RegistLogic(this);
    EventCenter::Addlistener(MyEventType::GamePause, this, &Bomb::PausingThis);
    EffectManager::PlayEffect(startEffectInfo, Object());
}

void Bomb::IUpdate() {
    if (!isStart || isThisPausing) return;
    time += Time::kPhysicsStep;
    if (time < blastTime) return;
    // Init does not reset the count, so it has to be zero before the object is used again.
    time = 0;
    isStart = false;
    Blast();
}

void Bomb::Blast() {
    Object()->SetActive(false);
    UpdateManager::UnRegistLogic(this);
    EventCenter::Removelistener(MyEventType::GamePause, this, &Bomb::PausingThis);
    const Shared<FXHandle> explosion = EffectManager::PlayEffect(hitCompleteEffectInfo, Object());
    // With no effect there is no release to wait for.
    if (!explosion) return Finish();
    explosion->setting.OnRelease += {this, &Bomb::Finish};
}

void Bomb::Finish() {
    // Emptied before the call, so the pooled object does not hold on to the callback.
    std::exchange(action, nullptr)();
    ObjectPool::Instance().SetObject(kTemplate, Object());
}

}  // namespace game
