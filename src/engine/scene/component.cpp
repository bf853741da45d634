/*
 * Runs a component's life cycle. `SetEnabled` and `Dismantle` change a switch and leave it to
 * `Settle` to compare the switches with what has already run and make the callbacks that are due.
 * Callbacks go through `Call`, so an exception in one does not stop the steps after it.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine {

void Component::SetEnabled(bool value) {
    // Before `Awake` only the switch changes; `Settle` reads it when the object first becomes
    // active.
    if (std::exchange(enabled, value) != value && awake) Settle();
}

void Component::DestroyComponent() { World::Current().doomedComponents.emplace_back(this); }

TaskHandle Component::StartTask(Task task, std::string name) {
    if (object->IsActive() && !dismantled) return World::Current().StartTask(*this, std::move(task), std::move(name));
    Log::Error(Format("a task cannot start on the inactive object '{0}'", object->Path()));
    return {};
}

void Component::StopTasks(std::string_view name) {
    if (!name.empty()) World::Current().StopTasks(*this, name);
}

void Component::StopAllTasks() {
    if (hostsTasks) World::Current().StopTasks(*this);
}

bool Component::CallByName(std::string_view method, const Args& arguments) {
    const Fields::NamedMethod call = FieldList(*this, method).FoundMethod();
    if (call) call(arguments);
    return static_cast<bool>(call);
}

void Component::WatchMoves() {
    if (std::ranges::count(object->moveWatchers, this) == 0) object->moveWatchers.push_back(this);
}

void Component::Settle() {
    if (!object->active) StopAllTasks();
    // `awake` is set before the call, so `Awake` may itself use `SetEnabled`. That runs a nested
    // `Settle`, which is why `shouldRun` is worked out only afterwards.
    if (object->active && !dismantled && !std::exchange(awake, true)) Call(&Component::Awake);

    const bool shouldRun = enabled && object->active && !dismantled;
    // `running` is updated before the callback as well, so a nested `Settle` that has already made
    // the change is not repeated by the outer one.
    if (std::exchange(running, shouldRun) == shouldRun) return;
    if (running) {
        ++enableCount;
        World::Current().Enlist(*this);
    }
    Call(running ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Dismantle() {
    if (std::exchange(dismantled, true)) return;
    StopAllTasks();
    // With `dismantled` set, this can only switch off, so `OnDisable` comes before `OnDestroy`.
    Settle();
    if (awake) Call(&Component::OnDestroy);
}

void Component::Call(void (Component::*callback)()) {
    try {
        (this->*callback)();
    } catch (const std::exception& error) {
        Log::Fault(Format("{0} on '{1}': {2}", ClassName(typeid(*this)), object->Path(), error.what()));
    }
}

}  // namespace engine
