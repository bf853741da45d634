#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/task_state.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"

namespace engine {

/// Owns every scene object, and makes the per-frame calls on components and tasks. Private to the engine's core.
class World : public System {
public:
    static World& Current() { return Engine::Get<World>(); }

    void RunStarts();
    void RunFixedUpdates() { RunTicks(Component::kFixedUpdate, &Component::FixedUpdate); }
    void RunUpdates() { RunTicks(Component::kUpdate, &Component::Update); }
    void RunLateUpdates() { RunTicks(Component::kLateUpdate, &Component::LateUpdate); }
    /// Puts a component that has just been enabled on the lists above.
    void Enlist(Component& component);

    TaskHandle StartTask(Component& host, Task task, std::string name);
    /// With no name, all of the host's.
    void StopTasks(const Component& host, std::string_view name = {});
    void ResumeDueTasks();
    void ResumeTasksAwaiting(Wait::Kind kind);

    void TellPause(bool paused);
    void TellFocus(bool focused);
    void TellQuit();

    /// Runs an object's disable and destroy callbacks, and those of everything below it.
    void Dismantle(SceneObject& object);
    /// Dismantles all that is doomed, and only then frees it.
    void RunDestruction();
    /// Destroys the roots that are not kept, and makes roots of copies of the children of `scene`.
    void ReplaceScene(Ref<SceneObject> scene, const std::function<void()>& whenEmpty);
    void DestroyEverything();
    void FreeTemplates();

    std::vector<SceneObject*> sceneRoots;     ///< Owned.
    std::vector<SceneObject*> templateRoots;  ///< Owned.
    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;

private:
    /// A component on the list of a tick; stale once it is gone, or has been disabled since it was listed.
    struct Listing {
        Ref<Component> component;
        unsigned enableCount;

        bool IsCurrent() const { return component && component->running && component->enableCount == enableCount; }
    };

    void RunTicks(Component::Tick tick, void (Component::*callback)());
    void TellActive(const std::function<void(Component&)>& tell);
    void DismantleTree(SceneObject& object);
    static void Free(SceneObject& object);
    static void Free(Component& component);

    std::vector<Ref<Component>> starting;
    std::array<std::vector<Listing>, Component::kTickCount> ticking;
    std::vector<std::shared_ptr<detail::TaskState>> tasks;
    std::vector<Ref<SceneObject>> dismantledObjects;
};

}  // namespace engine
