/*
 * Links a component to the `GamePause` broadcast from its start to its destruction. Only a real
 * change of state reaches the hooks; a repeated one is logged and dropped.
 */
#include "foundation/singletons/base_behaviour.h"

#include "foundation/events/event_center.h"

namespace game {

void BaseBehaviour::OnStart() { EventCenter::Addlistener(MyEventType::GamePause, this, &BaseBehaviour::PausingThis); }

void BaseBehaviour::OnDestroy() {
    EventCenter::Removelistener(MyEventType::GamePause, this, &BaseBehaviour::PausingThis);
}

void BaseBehaviour::PausingThis(bool isPausing) {
    if (isPausing == isThisPausing) {
        Log::Error(Format("暂停：操作的对象{0}，已经是设置状态：{1}。", Object()->Name(), isPausing));
        return;
    }
    // Set before the hook runs, so a hook that asks `IsThisPausing` gets the new state.
    isThisPausing = isPausing;
    if (isPausing) {
        OnPauseEnter();
    } else {
        OnPauseExit();
    }
}

}  // namespace game
