/*
 * Drives the countdowns from the physics step. `FixedUpdate` advances a snapshot of the list, so a
 * callback may add or remove tasks meanwhile, and then drops the timers that no longer run.
 */
#include "foundation/time/my_time_manager.h"

namespace game {

Shared<TimeManager> MyTimeManager::AddTimeTask(float time, Action<> action, bool handle) {
    const Shared<TimeManager> timer = TimeManager::Create();
    timer->StartCountTime(time, std::move(action));
    // Set on each use, because neither `StartCountTime` nor `Release` resets it on a reused timer.
    timer->handle = handle;
    Instance().allTime.Add(timer);
    return timer;
}

void MyTimeManager::RemoveTimer(Shared<TimeManager> timeManager, bool relsase) {
    // Uses `Existing` so that a cancellation does not need a manager to be there.
    if (const Ref<MyTimeManager> manager = Existing()) manager->allTime.Remove(timeManager);
    if (relsase) TimeManager::Release(std::move(timeManager));
}

void MyTimeManager::Init() { Object()->KeepAcrossScenes(); }

void MyTimeManager::FixedUpdate() {
    for (const Shared<TimeManager>& timer : allTime.TempList()) timer->CountTime(Time::kPhysicsStep);
    DropFinished();
}

void MyTimeManager::DropFinished() {
    for (int i = 0; i < Count(allTime.List());) {
        if (allTime.List().at(i)->isRuning) {
            ++i;
            continue;
        }
        // Holds the timer past its removal from the list. `i` stays put, as the next timer moves
        // into this place.
        const Shared<TimeManager> timer = allTime.List().at(i);
        allTime.RemoveAt(i);
        if (!timer->handle) TimeManager::Release(timer);
    }
    allTime.TempList();  // The old snapshot would keep the pool from reusing them.
}

}  // namespace game
