/*
 * Turns callbacks into tasks that run on the manager's instance. Condition waits go through
 * `CallWhen`, which tests once at the call and starts `Poll` if the condition does not hold yet;
 * the other waits go through `CallAfter`, which pauses once and then calls.
 */
#include "foundation/tasks/coroutine_manager.h"

namespace game {

namespace {

void CallRequired(const Action<>& action) {
    if (action == nullptr) throw Error("a wait for a condition has no callback");
    action();
}

// The parameters are taken by value because the task outlives the call that started it; references
// would dangle after the first pause.
Task Poll(Delegate<bool()> condition, Action<> action, Wait pause) {
    while (!condition()) {
        // Tested after each false result, since a condition without an owner would otherwise be
        // polled on and on.
        if (!condition) co_return;  // Its owner is gone.
        co_await pause;
    }
    CallRequired(action);
}

Task CallAfter(Wait wait, Action<> action) {
    co_await wait;
    action();
}

}  // namespace

void CoroutineManager::WaitForCheckFun(Delegate<bool()> checkFun, Action<> Complete) {
    CallWhen(std::move(checkFun), std::move(Complete), NextFrame());
}

void CoroutineManager::WaitForCheckFun(Delegate<bool()> checkFun, Action<> Complete, float space) {
    CallWhen(std::move(checkFun), std::move(Complete), Seconds(space));
}

void CoroutineManager::WaitForFrameEnd(Action<> action) {
    Instance().StartTask(CallAfter(EndOfFrame(), std::move(action)));
}

void CoroutineManager::WaitForFixedUpdate(Action<> action) {
    Instance().StartTask(CallAfter(NextPhysicsStep(), std::move(action)));
}

void CoroutineManager::WaitForSeconds(float sec, Action<> action) {
    Instance().StartTask(CallAfter(Seconds(sec), std::move(action)));
}

void CoroutineManager::WaitForSeconds(float sec, Action<const Args&> action, Args param) {
    // The lambda owns the action and its arguments, so the caller's may be gone when the time is
    // up.
    WaitForSeconds(sec, [action = std::move(action), param = std::move(param)] { action(param); });
}

// If the condition already holds, the action runs before this returns and no task is started. A
// missing callback then throws to the caller; otherwise it comes to light inside the task, once
// the condition holds.
void CoroutineManager::CallWhen(Delegate<bool()> condition, Action<> action, Wait pause) {
    if (condition()) {
        CallRequired(action);
    } else {
        Instance().StartTask(Poll(std::move(condition), std::move(action), std::move(pause)));
    }
}

}  // namespace game
