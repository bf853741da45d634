/*
 * Keeps the tree of scene objects and what follows from a place in it: which objects are active
 * and where they stand in the world. A parent owns its children, while roots are listed in the
 * world according to their home. Active state is pushed down the tree at once and the components
 * are settled afterwards, whereas world matrices are only marked stale by a change and computed
 * when read. Destruction is queued with the world, so an object outlives the call that dooms it.
 */
#include "engine/scene/scene_object.h"

#include "engine/core/lists.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/world.h"

namespace engine {

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}

SceneObject::~SceneObject() {
    Expire();
    // Children do not take themselves out of this list as they die, so it is emptied before the
    // first delete.
    for (SceneObject* child : std::exchange(children, {})) delete child;
    moveWatchers.clear();
    std::exchange(components, {});
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    auto* object = new SceneObject(std::move(name));
    // Must come before `Link`, which lists a root by its home and leaves out one that is
    // `Nowhere`.
    object->home = Home::Scene;
    object->Link(parent.Get());
    object->RefreshActive();
    if (parent) parent->Notify(&Component::OnChildrenChanged);
    return object;
}

std::string SceneObject::Path() const { return parent ? parent->Path() + "/" + name : name; }

void SceneObject::SetLayer(int value) {
    if (value < 0 || value >= kLayerCount) throw Error(Format("there is no layer {0}", value));
    if (std::exchange(layer, value) != value) Notify(&Component::OnLayerChanged);
}

void SceneObject::SetLayerRecursively(int value) {
    SetLayer(value);
    for (SceneObject* child : children) child->SetLayerRecursively(value);
}

// Life

void SceneObject::SetActive(bool value) {
    if (std::exchange(activeSelf, value) != value) RefreshActive();
}

void SceneObject::RefreshActive() {
    // The whole subtree is switched before the first callback looks at it.
    std::vector<Component*> affected;
    SpreadActive(affected);
    for (Component* component : affected) component->Settle();
}

void SceneObject::SpreadActive(std::vector<Component*>& affected) {
    // A root is active only in the scene, which keeps templates and detached trees inactive
    // whatever their own flag says.
    const bool shouldBe = activeSelf && !dismantled && (parent ? parent->active : home == Home::Scene);
    // Descendants depend on this object only through `active`, so if that stays the same the walk
    // can stop. Switching on a child of an inactive parent ends here with nothing to settle.
    if (std::exchange(active, shouldBe) == shouldBe) return;
    for (const auto& component : components) affected.push_back(component.get());
    for (SceneObject* child : children) child->SpreadActive(affected);
}

bool SceneObject::IsTemplate() const { return parent ? parent->IsTemplate() : home == Home::Templates; }

void SceneObject::Destroy() {
    if (IsTemplate()) throw Error(Format("the template '{0}' cannot be destroyed", Path()));
    // The flag keeps an object from being queued twice.
    if (!std::exchange(doomed, true)) World::Current().doomedObjects.emplace_back(this);
}

void SceneObject::DestroyNow() {
    // Queues the object first, so that it is still freed later although it leaves the tree now.
    Destroy();
    World::Current().Dismantle(*this);
    SceneObject* formerParent = parent;
    Unlink();
    // Only after `Unlink`, which needs the old home to find the list that holds a root.
    home = Home::Nowhere;
    if (formerParent) formerParent->Notify(&Component::OnChildrenChanged);
}

// Tree

Ref<SceneObject> SceneObject::Root() { return parent ? parent->Root() : this; }

std::vector<SceneObject*>& SceneObject::Siblings() const {
    if (parent) return parent->children;
    return home == Home::Templates ? World::Current().templateRoots : World::Current().sceneRoots;
}

void SceneObject::Link(SceneObject* newParent) {
    parent = newParent;
    if (parent || home != Home::Nowhere) Siblings().push_back(this);
    // Whatever joins a parent whose destruction has begun is doomed with it.
    if (parent && parent->dismantled) Destroy();
    MarkMoved();
}

void SceneObject::Unlink() {
    if (parent || home != Home::Nowhere) std::erase(Siblings(), this);
    parent = nullptr;
}

void SceneObject::Notify(void (Component::*hook)()) {
    // Goes by index and reads the size again each time, because a hook may add a component and
    // make the vector reallocate.
    for (std::size_t i = 0; i < components.size(); ++i) components[i]->Call(hook);
}

void SceneObject::SetParent(Ref<SceneObject> newParent, bool keepWorldPlacement) {
    // `IsWithin` is true for the object itself too, so this rules out every cycle.
    if (IsTemplate() || (newParent && (newParent->IsTemplate() || newParent->IsWithin(*this)))) {
        throw Error(Format("'{0}' cannot be given that parent", Path()));
    }
    // Read before `Unlink`, since they depend on the old parent.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();
    SceneObject* formerParent = parent;
    // Done even when the parent stays the same, which moves the object to the end of its siblings.
    Unlink();
    home = Home::Scene;
    Link(newParent.Get());

    if (keepWorldPlacement && parent != formerParent) {
        const Vec3 parentScale = parent ? parent->WorldScale() : Vec3(1);
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 2 under a parent scale of 4 gives 0.5. On an axis where the
            // parent's scale is 0 no value would do, so the local one stays.
            if (parentScale[axis] != 0) localScale[axis] = scale[axis] / parentScale[axis];
        }
        SetPosition(position);
        SetRotation(rotation);
    }
    if (parent != formerParent) Notify(&Component::OnParentChanged);
    if (formerParent) formerParent->Notify(&Component::OnChildrenChanged);
    if (parent) parent->Notify(&Component::OnChildrenChanged);
    RefreshActive();
}

Ref<SceneObject> SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw Error(Format("'{0}' has no child {1}", Path(), index));
    return children[index];
}

Ref<SceneObject> SceneObject::Find(std::string_view path) {
    if (path.empty()) return this;
    const std::string_view first = path.substr(0, path.find('/'));
    // "a/b/c" leaves "b/c". For a lone "a" the start is held to the length, leaving an empty path,
    // which the child answers with itself.
    const std::string_view rest = path.substr(std::min(path.size(), first.size() + 1));
    if (first == "..") return parent ? parent->Find(rest) : nullptr;
    for (SceneObject* child : children) {
        if (child->name != first) continue;
        // Siblings may share a name, so if the rest is not below this one the next is tried.
        if (const Ref<SceneObject> found = child->Find(rest)) return found;
    }
    return nullptr;
}

Ref<SceneObject> SceneObject::At(std::string_view path) {
    const Ref<SceneObject> found = Find(path);
    if (!found) throw Error(Format("'{0}' has no child '{1}'", Path(), path));
    return found;
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view descendantName) const {
    for (SceneObject* child : children) {
        if (child->name == descendantName) return child;
        // Depth first: a match deep below the first child comes before the second child itself.
        if (const Ref<SceneObject> found = child->FindDescendant(descendantName)) return found;
    }
    return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

int SceneObject::SiblingIndex() const { return IndexOf(Siblings(), this); }

void SceneObject::SetSiblingIndex(int index) {
    std::vector<SceneObject*>& siblings = Siblings();
    // An object that is in no list, such as a detached root, is left alone.
    if (!RemoveFirst(siblings, this)) return;
    // The count is taken after the removal. Moving A to 2 in A, B, C leaves B, C and gives B, C,
    // A; a larger index ends in the same place.
    siblings.insert(siblings.begin() + Clamp(index, 0, Count(siblings)), this);
    if (parent) parent->Notify(&Component::OnChildrenChanged);
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(Count(Siblings())); }

// Placement

void SceneObject::MarkMoved() {
    // Everything below a stale object is stale already.
    if (std::exchange(worldIsStale, true)) return;
    // Watchers hear of the first move only, until a read of the world matrix makes the object
    // fresh again.
    for (Component* watcher : moveWatchers) watcher->OnMoved();
    for (SceneObject* child : children) child->MarkMoved();
}

// The same walk as `MarkMoved` without telling the watchers, for `PlaceForDrawing`.
void SceneObject::MarkStale() {
    if (std::exchange(worldIsStale, true)) return;
    for (SceneObject* child : children) child->MarkStale();
}

void SceneObject::RefreshWorld() const {
    WorldMatrix();
    for (const SceneObject* child : children) child->RefreshWorld();
}

void SceneObject::PlaceForDrawing(Vec3 position, Quat rotation) {
    localPosition = position;
    localRotation = rotation;
    MarkStale();
    // `MarkMoved` passes over stale objects, so a real move after this must find them fresh to reach the watchers.
    RefreshWorld();
}

void SceneObject::SetLocalPosition(Vec3 value) {
    if (std::exchange(localPosition, value) != value) MarkMoved();
}

void SceneObject::SetLocalRotation(Quat value) {
    // Products of rotations drift from unit length.
    constexpr float kDrift = 1e-5f;
    // A rotation within the tolerance is stored exactly as given, so setting it again counts as no
    // move.
    if (std::abs(glm::dot(value, value) - 1) > kDrift) value = glm::normalize(value);
    if (std::exchange(localRotation, value) != value) MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 value) {
    if (std::exchange(localScale, value) != value) MarkMoved();
}

const Mat4& SceneObject::WorldMatrix() const {
    if (worldIsStale) {
        worldMatrix = Compose(localPosition, localRotation, localScale);
        worldRotation = localRotation;
        if (parent) {
            // This refreshes the ancestors as well, so a fresh object never has a stale one above
            // it, which `MarkMoved` relies on to stop early. It also makes the parent's
            // `worldRotation` valid for the next line.
            worldMatrix = parent->WorldMatrix() * worldMatrix;
            worldRotation = parent->worldRotation * localRotation;
        }
        worldIsStale = false;
    }
    return worldMatrix;
}

Quat SceneObject::Rotation() const {
    WorldMatrix();
    return worldRotation;
}

// Multiplies axis by axis and takes no account of rotations between the levels.
Vec3 SceneObject::WorldScale() const { return parent ? parent->WorldScale() * localScale : localScale; }

void SceneObject::SetPosition(Vec3 value) { SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value); }

// Takes the parent's turn off from the left: a world turn of 90 degrees under a parent turned by
// 30 about the same axis leaves 60.
void SceneObject::SetRotation(Quat value) { SetLocalRotation(parent ? Inverse(parent->Rotation()) * value : value); }

void SceneObject::LookAt(Vec3 point) {
    if (const Vec3 direction = Normalized(point - Position()); direction != Vec3(0)) SetForward(direction);
}

void SceneObject::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    // Swings the offset from the point, then adds the same turn to the rotation. By 180 degrees
    // about the up axis, an object 1 to the right of the point ends 1 to its left.
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    // Undoes the placements from the root down, each as position, rotation, then scale. For an
    // unrotated root at x = 10 with scale 2, world x = 14 gives 2.
    Vec3 local = Inverse(localRotation) * ((parent ? parent->InverseTransformPoint(world) : world) - localPosition);
    // A flattened axis has no inverse, so it gives 0 rather than a division by zero.
    for (int axis = 0; axis < 3; ++axis) local[axis] = localScale[axis] == 0 ? 0 : local[axis] / localScale[axis];
    return local;
}

// Components

void SceneObject::ThrowMissing(const std::type_info& componentType) const {
    throw Error(Format("'{0}' has no {1}", Path(), ClassName(componentType)));
}

Component& SceneObject::Adopt(std::unique_ptr<Component> component, ComponentMaker maker) {
    // The owner must be known before `Settle`, which may run the component's callbacks; that call
    // is left to the caller.
    component->object = this;
    component->maker = maker;
    return *components.emplace_back(std::move(component));
}

void SceneObject::Attach(std::unique_ptr<Component> component, ComponentMaker maker) {
    Adopt(std::move(component), maker).Settle();
}

Ref<Component> SceneObject::AddComponent(std::string_view className) {
    const ComponentMaker maker = Registry<Component>::MakerOf(className);
    if (!maker) throw Error(Format("there is no component class '{0}'", className));
    Component& component = Adopt(maker(), maker);
    component.Settle();
    return component;
}

bool SceneObject::SendMessage(std::string_view method, const Args& arguments) {
    bool received = false;
    // Walks a snapshot, so a method that adds components does not disturb the loop, and `|=` goes
    // on calling after the first that answers.
    for (const Ref<Component>& component : GetComponents<Component>())
        received |= component->CallByName(method, arguments);
    return received;
}

bool SceneObject::SendMessageUpwards(std::string_view method, const Args& arguments) {
    const bool received = SendMessage(method, arguments);
    // The ancestors stand first in the `||`, or a message received here would stop the climb.
    return (parent && parent->SendMessageUpwards(method, arguments)) || received;
}

}  // namespace engine
