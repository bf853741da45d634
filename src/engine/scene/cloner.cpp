/*
 * Clones a tree in two passes: `CopyTree` creates all objects and components, then `Clone` copies
 * the fields. Only when every copy exists can a reference be led to its counterpart, whichever
 * comes first in the tree. No `Awake` or `OnEnable` runs until `RefreshActive`, which
 * `Instantiate` calls last.
 */
#include "engine/scene/cloner.h"

namespace engine {

SceneObject& Cloner::Clone(SceneObject& original, SceneObject* parent, SceneObject::Home home) {
    Cloner cloner;
    SceneObject& root = cloner.CopyTree(original);
    root.home = home;
    root.Link(parent);
    for (const auto& [source, copy] : cloner.components) FieldList(*copy).CopyFrom(FieldList(*source), cloner);
    // A loop of its own, so that each callback finds the fields of the whole tree written and not
    // just its own.
    for (const auto& [source, copy] : cloner.components) copy->Call(&Component::OnFieldsChanged);
    return root;
}

SceneObject& Cloner::CopyTree(SceneObject& original) {
    auto& copy = *new SceneObject(original.name);
    copy.tag = original.tag;
    copy.layer = original.layer;
    copy.activeSelf = original.activeSelf;
    copy.localPosition = original.localPosition;
    copy.localRotation = original.localRotation;
    copy.localScale = original.localScale;
    copies.emplace(&original, &copy);

    for (const auto& source : original.components) {
        // A component that is being taken down gets no copy, so references to it still lead to the
        // original.
        if (source->dismantled) continue;
        Component& component = copy.Adopt(source->maker(), source->maker);
        // Set directly, since `SetEnabled` is for components in use; the copy settles when its
        // object becomes active.
        component.enabled = source->enabled;
        copies.emplace(source.get(), &component);
        components.emplace_back(source.get(), &component);
    }
    for (SceneObject* child : original.children) CopyTree(*child).Link(&copy);
    return copy;
}

Tracked& Cloner::CopyOf(Tracked& original) const {
    const auto found = copies.find(&original);
    // Whatever lies outside the tree, such as a shared target, has no copy and stays the same for
    // original and clone.
    return found == copies.end() ? original : *found->second;
}

Ref<SceneObject> Cloner::Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent,
                                     const std::function<void(SceneObject&)>& place) {
    SceneObject& copy = Clone(*original, parent.Get(), SceneObject::Home::Scene);
    copy.name += "(Clone)";
    // Has to precede `RefreshActive`, so that `Awake` and `OnEnable` already see the final
    // position and rotation.
    if (place) place(copy);
    if (parent) parent->Notify(&Component::OnChildrenChanged);
    copy.RefreshActive();
    return copy;
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent) {
    return Cloner::Instantiate(original, parent, nullptr);
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, Vec3 position, Quat rotation, Ref<SceneObject> parent) {
    return Cloner::Instantiate(original, parent, [&](SceneObject& copy) {
        copy.SetPosition(position);
        copy.SetRotation(rotation);
    });
}

}  // namespace engine
