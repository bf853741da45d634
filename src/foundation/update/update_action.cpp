/*
 * Two tickers that repeat a callback, one counting ticks and the other scaled seconds of the logic
 * list. Both can notice that the callback's owner is gone and then take themselves off their list.
 */
#include "foundation/update/update_action.h"

#include "foundation/update/update_manager.h"

namespace game {

namespace {

// An action that was set but can no longer run, as opposed to one that was never set.
bool HasLostItsOwner(const Action<>& action) { return !action && action != nullptr; }

}  // namespace

void UpdateAction::Set(Action<> newAction, int space) {
    action = std::move(newAction);
    spaceFrame = std::max(space, 1);
}

void UpdateAction::IUpdate() {
    if (HasLostItsOwner(action)) {
        // It does not know which list it was put on, so it leaves all three.
        for (const UpdateType type : EnumValues<UpdateType>()) UpdateManager::UnRegisUpdate(this, type);
        return;
    }
    if (curFrame <= 0) {
        if (!action) throw Error("an UpdateAction has no callback");
        action();
        // With a spacing of 3 the calls come at ticks 1, 4 and 7.
        curFrame = spaceFrame;
    }
    --curFrame;
}

UpdateSpaceTimeAction::UpdateSpaceTimeAction(float space, float length, Action<> action, Action<> complete) {
    Log::Info("实例化");
    Set(space, length, std::move(action), std::move(complete));
}

void UpdateSpaceTimeAction::Set(float newSpace, float newLength, Action<> newAction, Action<> newComplete) {
    space = newSpace;
    length = newLength;
    action = std::move(newAction);
    complete = std::move(newComplete);
}

void UpdateSpaceTimeAction::IUpdate() {
    if (currentSpace >= space) {
        // Subtracting keeps the remainder, so the average interval holds. With 0.05 s and steps of
        // 0.02 s, the first call comes at 0.06 and leaves 0.01.
        currentSpace -= space;
        action();
    }
    if (length > 0 && current >= length) {
        complete();
        // Dropped once called, so that it cannot run twice.
        complete = nullptr;
        UpdateManager::UnRegistLogic(this);
    } else if (length <= 0 && HasLostItsOwner(action)) {
        UpdateManager::UnRegistLogic(this);
    }
    const float step = UpdateManager::LogicFrameTime * timeScale;
    currentSpace += step;
    current += step;
}

}  // namespace game
