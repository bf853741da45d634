/*
 * A countdown that its owner advances through `CountTime`, with a pool that supplies the timers
 * and takes them back. `StartCountTime` sets the length, callback and number of rounds.
 */
#include "foundation/time/time_manager.h"

#include "foundation/time/timer_pool.h"

namespace game {

namespace {

PlainPool<TimeManager>& Pool() {
    // Allocated and never destroyed, so it can still be used while other statics are torn down at
    // exit.
    static auto& s_pool = *new PlainPool<TimeManager>();
    return s_pool;
}

RESETS_STATIC_STATE("TimeManager", [] { Pool() = {}; });

}  // namespace

Shared<TimeManager> TimeManager::Create() { return TakeUnheldTimer(Pool()); }

void TimeManager::Release(Shared<TimeManager> timer) { Pool().Release(std::move(timer)); }

void TimeManager::Release() {
    totalTime = 0;
    timeAction = nullptr;
    // `StartCountTime` leaves the scale alone, so a changed one would carry over to the timer's
    // next use.
    timeScale = 1;
}

void TimeManager::StartCountTime(float time, Action<> action, bool looping, int cycles) {
    timeAction = std::move(action);
    totalTime = time;
    currTime = 0;
    currLoopTime = 0;
    isPause = false;
    isLooping = looping;
    loopTime = cycles;
    if (cycles < 1) {
        Log::Info("the loopTime can't be less than 1");
        return;
    }
    isRuning = true;
}

void TimeManager::NewStart() {
    currTime = 0;
    currLoopTime = 0;
    isRuning = true;
    isPause = true;
}

bool TimeManager::CountTime(float time) {
    if (isPause || timeScale == 0 || !isRuning) return false;
    currTime += timeScale * time;
    if (currTime < totalTime) return false;
    // Time beyond the total is dropped, and one call fires at most once, however long `time` is.
    currTime = 0;
    // Settled before the callback, so that a callback that restarts this timer is not overruled.
    // With `loopTime` 3 the count runs 1, 2, 3, and the third firing is the last.
    isRuning = isLooping && ++currLoopTime < loopTime;
    Invoke();
    return true;
}

void TimeManager::Invoke() { Guard("delayed task", timeAction); }

}  // namespace game
