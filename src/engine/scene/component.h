#pragma once

#include <string>
#include <string_view>

#include "engine/core/fields.h"
#include "engine/core/registry.h"
#include "engine/core/task.h"
#include "engine/scene/scene_object.h"

/// Lets templates and `AddComponent` name the class. Goes in its source file.
#define REGISTER_COMPONENT(Class) REGISTER_CLASS(::engine::Component, Class)

namespace engine {

class Collider;
struct Collision;

/// A piece of behaviour on a scene object. The engine guards every callback: an exception is logged as a fault and ends
/// only that call.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;

    /// Lists the fields that templates set, clones copy and clips animate, and the methods that can be called by name.
    /// An override first calls that of its base class.
    virtual void Describe(Fields&) {}

    /// The object that it is on. Not yet known in the constructor.
    Ref<SceneObject> Object() const { return object; }

    bool IsEnabled() const { return enabled; }
    bool IsActiveAndEnabled() const { return enabled && object->IsActive(); }
    /// Runs `OnEnable` or `OnDisable` before it returns, if that changes anything.
    void SetEnabled(bool value);
    /// Takes this component off its object at the end of the frame.
    void DestroyComponent();

    template <class T>
    Ref<T> GetComponent() const {
        return object->GetComponent<T>();
    }

    /// Runs the task's first step now. On an inactive object it logs an error and runs nothing.
    TaskHandle StartTask(Task task, std::string name = {});
    void StopTasks(std::string_view name);
    void StopAllTasks();

    /// Calls a method that `Describe` offers. Returns false if there is none.
    bool CallByName(std::string_view method, const Args& arguments = {});

    /// Its described fields were just written: by a template, a clone (parents first, before any `Awake`) or a clip.
    virtual void OnFieldsChanged() {}

    // Called by the physics on every component of both objects, enabled or not.
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

protected:
    /// Once, when its object is first active, even if the component is disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before its first update.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only if `Awake` ran. Every handle is still valid.
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // For engine components that mirror their object's state. They are called on inactive objects too.
    virtual void OnParentChanged() {}
    virtual void OnChildrenChanged() {}
    virtual void OnLayerChanged() {}
    /// After `WatchMoves`: the world placement has changed since it was last read. Only take note of it here.
    virtual void OnMoved() {}
    void WatchMoves();

private:
    friend class SceneObject;
    friend class World;
    friend class Cloner;
    friend class TemplateBuilder;

    enum Tick : unsigned { kFixedUpdate, kUpdate, kLateUpdate, kTickCount };

    // While enabled, in the order in which components were enabled. These defaults take the component off the list.
    virtual void FixedUpdate() { unusedTicks |= 1u << kFixedUpdate; }
    virtual void Update() { unusedTicks |= 1u << kUpdate; }
    virtual void LateUpdate() { unusedTicks |= 1u << kLateUpdate; }

    /// Makes the calls that bring it in line with its own and its object's switches.
    void Settle();
    void Dismantle();
    void Call(void (Component::*callback)());

    SceneObject* object = nullptr;
    SceneObject::ComponentMaker maker = nullptr;
    unsigned unusedTicks = 0;
    unsigned enableCount = 0;  ///< Tells this period of being enabled from earlier ones.
    bool enabled = true;
    bool awake = false;
    bool running = false;  ///< Between `OnEnable` and `OnDisable`.
    bool started = false;
    bool dismantled = false;
    bool hostsTasks = false;
};

/// Copies the whole object that a component is on, and gives the copy's component.
template <std::derived_from<Component> T>
Ref<T> Instantiate(Ref<T> original, Ref<SceneObject> parent = nullptr) {
    return Instantiate(original->Object(), parent)->template GetComponent<T>();
}

}  // namespace engine
