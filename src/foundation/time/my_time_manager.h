#pragma once

#include "foundation/collections/list_safety.h"
#include "foundation/singletons/base_singlton.h"
#include "foundation/time/time_manager.h"

namespace game {

/// Runs delayed tasks in game time, at the physics step. They outlive scene loads, so give each an owner:
/// `MyTimeManager::AddTimeTask(0.8f, {this, &Hud::HideFlash})` does nothing if `this` is gone by then.
class MyTimeManager : public BaseSinglton<MyTimeManager> {
public:
    /// With `handle` the countdown stays the caller's after it has fired; otherwise it goes back to the pool.
    static Shared<TimeManager> AddTimeTask(float time, Action<> action, bool handle = false);
    /// Cancels a task from the next physics step on; with `relsase` at once, and for good. Harmless for nothing.
    static void RemoveTimer(Shared<TimeManager> timeManager, bool relsase = true);

    void Init() override;

private:
    void FixedUpdate() override;
    void DropFinished();

    ListSafety<Shared<TimeManager>> allTime;
};

}  // namespace game
