#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/args.h"
#include "engine/core/maths.h"
#include "engine/core/ref.h"

namespace engine {

class Component;
class World;

/// Which objects a search looks at.
enum class Among { Active, All };

/// A node of the scene: a name, a placement relative to its parent, children and components.
/// The root of a loaded template is one too, outside the scene: never active, only there to be copied.
class SceneObject final : public Tracked {
public:
    /// A new, active, empty object.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = nullptr);

    SceneObject(const SceneObject&) = delete;
    ~SceneObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from the root down, joined by "/".
    std::string Path() const;
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    int Layer() const { return layer; }
    void SetLayer(int value);
    void SetLayerRecursively(int value);

    // Life

    bool IsActiveSelf() const { return activeSelf; }
    /// Active itself, as are all its ancestors.
    bool IsActive() const { return active; }
    /// Runs the creation, enable and disable callbacks that follow from it before it returns.
    void SetActive(bool value);
    bool IsTemplate() const;
    /// A root so marked, with everything below it, outlives scene loads.
    void KeepAcrossScenes() { kept = true; }
    /// Destroys it and everything below it at the end of the frame. Until then it is as it was.
    void Destroy();
    /// Disables it and takes it out of the tree now. Its handles still last until the end of the frame.
    void DestroyNow();
    bool IsDoomed() const { return doomed; }

    // Tree

    Ref<SceneObject> Parent() const { return parent; }
    Ref<SceneObject> Root();
    /// Makes it the last child, or a root for no parent. Keeps its place in the world, or else its local values.
    void SetParent(Ref<SceneObject> newParent, bool keepWorldPlacement = true);
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws if there is no such child.
    Ref<SceneObject> Child(int index) const;
    /// A snapshot, safe to walk while the tree changes.
    std::vector<Ref<SceneObject>> Children() const { return {children.begin(), children.end()}; }
    /// The descendant at "a/b/c", active or not; empty if there is none. ".." is the parent.
    Ref<SceneObject> Find(std::string_view path);
    /// Like `Find`, but throws an error that names the path.
    Ref<SceneObject> At(std::string_view path);
    /// The component of the descendant at `path`; throws if either is missing.
    template <class T>
    Ref<T> At(std::string_view path) {
        const Ref<SceneObject> object = At(path);
        const Ref<T> component = object->GetComponent<T>();
        if (!component) object->ThrowMissing(typeid(T));
        return component;
    }
    /// The first descendant of that name at any depth.
    Ref<SceneObject> FindDescendant(std::string_view descendantName) const;
    /// True for itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Placement

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    Vec3 LocalEulerAngles() const { return ToEuler(localRotation); }
    void SetLocalPosition(Vec3 value);
    void SetLocalRotation(Quat value);
    void SetLocalScale(Vec3 value);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    /// Sets the local placement for drawing only: what watches its moves, such as its colliders, is not told. So it
    /// must be put back the same way, to exactly the values it had, before anything else runs.
    void PlaceForDrawing(Vec3 position, Quat rotation);

    const Mat4& WorldMatrix() const;
    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The product of the scales from the root down.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    void SetForward(Vec3 direction) { SetRotation(LookRotation(direction)); }
    /// Does nothing if it stands on the point.
    void LookAt(Vec3 point);
    /// Moves along its own axes.
    void Translate(Vec3 offset) { SetPosition(Position() + Rotation() * offset); }
    /// Turns about its own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(localRotation * Euler(degrees)); }
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    Vec3 TransformPoint(Vec3 local) const { return Vec3(WorldMatrix() * Vec4(local, 1)); }
    Vec3 InverseTransformPoint(Vec3 world) const;

    // Components. A search takes a class, a base class or an interface, and gives an empty handle if it finds none.

    /// On an active object the component's `Awake` and `OnEnable` run before this returns.
    template <class T>
    Ref<T> AddComponent() {
        auto component = std::make_unique<T>();
        const Ref<T> handle = component.get();
        Attach(std::move(component), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
        return handle;
    }
    /// By its registered name; throws if there is no such class.
    Ref<Component> AddComponent(std::string_view className);

    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }

    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// On itself or the nearest ancestor.
    template <class T>
    Ref<T> GetComponentInParent() const {
        const Ref<T> own = GetComponent<T>();
        return own || !parent ? own : parent->GetComponentInParent<T>();
    }

    /// On itself, whether active or not, or else depth first below it.
    template <class T>
    Ref<T> GetComponentInChildren(Among among = Among::Active) const {
        if (const Ref<T> own = GetComponent<T>()) return own;
        for (const SceneObject* child : children) {
            if (among == Among::Active && !child->activeSelf) continue;
            if (const Ref<T> found = child->GetComponentInChildren<T>(among)) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Among among = Among::Active) const {
        std::vector<Ref<T>> found;
        CollectTree(found, among);
        return found;
    }

    /// Calls the method of that name (see `Fields::Method`) on each of its components that offers one.
    /// Returns whether any did.
    bool SendMessage(std::string_view method, const Args& arguments = {});
    /// The same on itself and every ancestor.
    bool SendMessageUpwards(std::string_view method, const Args& arguments = {});

private:
    friend class Component;
    friend class World;
    friend class Cloner;
    friend class TemplateBuilder;
    using ComponentMaker = std::unique_ptr<Component> (*)();

    explicit SceneObject(std::string name);

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
    }

    template <class T>
    void CollectTree(std::vector<Ref<T>>& found, Among among) const {
        Collect(found);
        for (const SceneObject* child : children) {
            if (among == Among::All || child->activeSelf) child->CollectTree(found, among);
        }
    }

    [[noreturn]] void ThrowMissing(const std::type_info& componentType) const;
    Component& Adopt(std::unique_ptr<Component> component, ComponentMaker maker);
    void Attach(std::unique_ptr<Component> component, ComponentMaker maker);
    std::vector<SceneObject*>& Siblings() const;
    void Link(SceneObject* newParent);
    void Unlink();
    void Notify(void (Component::*hook)());
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& affected);
    void MarkMoved();
    void MarkStale();
    void RefreshWorld() const;

    /// Where a tree's root is listed.
    enum class Home { Scene, Templates, Nowhere };

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool activeSelf = true;
    bool active = false;
    bool kept = false;
    bool doomed = false;
    bool dismantled = false;  ///< Its destruction has begun; it cannot become active again.
    Home home = Home::Nowhere;

    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;  ///< Owned.
    std::vector<std::unique_ptr<Component>> components;
    std::vector<Component*> moveWatchers;

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};
    mutable Mat4 worldMatrix;
    mutable Quat worldRotation;
    mutable bool worldIsStale = true;
};

/// A deep copy of a template or a live object, named "<original>(Clone)", with its local placement. References to
/// objects inside it lead to the copies. The creation and enable callbacks run once all of it is in place.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent = nullptr);
/// The same at a place in the world.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Vec3 position, Quat rotation,
                             Ref<SceneObject> parent = nullptr);

}  // namespace engine
