/*
 * Drives components and tasks from lists, and destroys objects in two phases. Enlist puts an
 * enabled component on the start list and on those of its ticks; each tick runs the pending starts
 * first, then the callbacks, then sweeps out stale entries. Destruction runs all the callbacks
 * before it frees anything, so callbacks can still reach other doomed objects. ReplaceScene uses
 * both halves: it empties the old scene completely before it builds the new one.
 */
#include "engine/scene/world.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/core/log.h"
#include "engine/scene/cloner.h"
#include "engine/scene/scenes.h"

namespace engine {

// Callbacks add to these lists while they are walked, so every walk goes by index.

void World::Enlist(Component& component) {
    if (!component.started) starting.emplace_back(component);
    for (unsigned tick = 0; tick < Component::kTickCount; ++tick) {
        // A set bit in unusedTicks leaves out that tick: with binary 010 only list 1 is skipped.
        // The enable count is stored so that a component switched off and on again, and thus
        // listed twice, is called through its newer entry alone.
        if (!(component.unusedTicks >> tick & 1)) ticking[tick].push_back({component, component.enableCount});
    }
}

void World::RunStarts() {
    // The size is read anew each time, so components enlisted by a Start callback are started in
    // this same pass.
    for (std::size_t i = 0; i < starting.size(); ++i) {
        Component* component = starting[i].Get();
        // `running` is tested before `started` is set. A component disabled before its turn thus
        // stays unstarted, and Enlist queues it again when it is next enabled.
        if (!component || !component->running || std::exchange(component->started, true)) continue;
        component->Call(&Component::Start);
    }
    starting.clear();
}

void World::RunTicks(Component::Tick tick, void (Component::*callback)()) {
    RunStarts();
    std::vector<Listing>& list = ticking[tick];
    // The count is fixed up front: a component enlisted by one of these callbacks waits for the
    // next run, where RunStarts comes before its first tick.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        if (list[i].IsCurrent()) list[i].component->Call(callback);
    }
    // A tick's bit may also be set after listing, and the entry then goes here. IsCurrent must be
    // tested first, since it covers a component that is gone.
    std::erase_if(list, [tick](const Listing& l) { return !l.IsCurrent() || l.component->unusedTicks >> tick & 1; });
}

TaskHandle World::StartTask(Component& host, Task task, std::string name) {
    const auto state = std::make_shared<detail::TaskState>(std::move(task));
    state->host = host.Identity();
    state->name = std::move(name);
    host.hostsTasks = true;
    // Listed before it first runs, so that StopTasks called from inside the task can find it.
    // Resume then runs the task right away, within the caller's call.
    tasks.push_back(state);
    state->Resume();
    return TaskHandle(state);
}

void World::StopTasks(const Component& host, std::string_view name) {
    // The hostsTasks flag spares a component that never started a task the walk through everyone's
    // tasks.
    for (std::size_t i = 0; host.hostsTasks && i < tasks.size(); ++i) {
        if (tasks[i]->host == host.Identity() && (name.empty() || tasks[i]->name == name)) tasks[i]->Stop();
    }
}

void World::ResumeDueTasks() {
    // Tasks started during this walk have already had their first run in StartTask, so the fixed
    // count leaves them out.
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        if (tasks[i]->IsDue()) tasks[i]->Resume();
    }
    // Ended tasks stay listed until this sweep, so the indices of the other walks hold; those
    // walks have to expect ended entries.
    std::erase_if(tasks, [](const auto& task) { return task->ended; });
}

void World::ResumeTasksAwaiting(Wait::Kind kind) {
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        if (!tasks[i]->ended && tasks[i]->wait.kind == kind) tasks[i]->Resume();
    }
}

void World::TellActive(const std::function<void(Component&)>& tell) {
    for (const Ref<Component>& component : Scenes::FindComponents<Component>()) {
        // The components were gathered beforehand, and an earlier callback may have dismantled one
        // since.
        if (component->awake && !component->dismantled) Guard("application callback", [&] { tell(*component); });
    }
}

void World::TellPause(bool paused) {
    TellActive([paused](Component& component) { component.OnApplicationPause(paused); });
}

void World::TellFocus(bool focused) {
    TellActive([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void World::TellQuit() {
    TellActive([](Component& component) { component.OnApplicationQuit(); });
}

void World::Dismantle(SceneObject& object) {
    // The flag is set before any callback runs, so a second call for the same object returns at
    // once.
    if (std::exchange(object.dismantled, true)) return;
    object.RefreshActive();
    DismantleTree(object);
}

void World::DismantleTree(SceneObject& object) {
    object.doomed = object.dismantled = true;
    dismantledObjects.emplace_back(object);
    for (std::size_t i = 0; i < object.components.size(); ++i) object.components[i]->Dismantle();
    for (const Ref<SceneObject>& child : object.Children()) {
        // A callback may have rescued it by moving it elsewhere.
        if (child->parent == &object && !child->dismantled) DismantleTree(*child);
    }
}

void World::RunDestruction() {
    std::vector<Ref<Component>> dismantledComponents;
    // Callbacks may doom more objects and components. Each pass takes the lists away and leaves
    // empty ones to be filled, until a pass adds nothing.
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        for (const Ref<SceneObject>& object : std::exchange(doomedObjects, {})) {
            if (object) Dismantle(*object);
        }
        for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
            if (component) component->Dismantle();
            dismantledComponents.push_back(component);
        }
    }
    // Components go before objects, because freeing one still needs its object's lists. One that
    // was doomed twice is null the second time.
    for (const Ref<Component>& component : dismantledComponents) {
        if (component) Free(*component);
    }
    for (const Ref<SceneObject>& object : std::exchange(dismantledObjects, {})) {
        if (object) Free(*object);
    }
}

void World::Free(SceneObject& object) {
    // The parent is noted before Unlink and the delete. It hears of the change only if it is not
    // being dismantled itself.
    SceneObject* parent = object.parent;
    object.Unlink();
    delete &object;
    if (parent && !parent->dismantled) parent->Notify(&Component::OnChildrenChanged);
}

void World::Free(Component& component) {
    SceneObject& object = *component.object;
    std::erase(object.moveWatchers, &component);
    const auto place = std::ranges::find(object.components, &component, &std::unique_ptr<Component>::get);
    // Ownership moves out first, so the destructor runs at the end of the function, when the
    // object's list is whole again.
    const std::unique_ptr<Component> last = std::move(*place);
    object.components.erase(place);
}

void World::ReplaceScene(Ref<SceneObject> scene, const std::function<void()>& whenEmpty) {
    for (SceneObject* root : sceneRoots) {
        if (!root->kept) root->Destroy();
    }
    RunDestruction();
    // The allocator keeps the pages that the old scene freed, scattered among live blocks, and a scene built in
    // other sizes cannot reuse them all: resident memory would creep up from level to level.
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
    whenEmpty();

    // The clone belongs nowhere and serves only as a carrier: its children become scene roots, and
    // it is deleted once emptied.
    SceneObject& shell = Cloner::Clone(*scene, nullptr, SceneObject::Home::Nowhere);
    std::vector<Component*> components;
    for (const Ref<SceneObject>& root : shell.Children()) {
        root->Unlink();
        root->home = SceneObject::Home::Scene;
        root->Link(nullptr);
        root->SpreadActive(components);
    }
    delete &shell;
    // Components settle only after every root is linked, so whatever runs here finds the complete
    // scene.
    for (Component* component : components) component->Settle();
}

void World::DestroyEverything() {
    // A destroy callback may bring a manager back to life, and that one's callback another.
    constexpr int kMostRounds = 8;
    // Kept roots are destroyed too. The fixed number of rounds ends the matter even if callbacks
    // go on creating objects.
    for (int round = 0; round < kMostRounds; ++round) {
        for (SceneObject* root : sceneRoots) root->Destroy();
        RunDestruction();
    }
    tasks.clear();
}

// The loop relies on Free unlinking each root, which has to take it off templateRoots.
void World::FreeTemplates() {
    while (!templateRoots.empty()) Free(*templateRoots.back());
}

}  // namespace engine
