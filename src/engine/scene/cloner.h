#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Copies a tree of objects with its components, and leads the references inside it to the copies.
class Cloner final : public CloneContext {
public:
    /// The copy is inactive until its `RefreshActive`.
    static SceneObject& Clone(SceneObject& original, SceneObject* parent, SceneObject::Home home);
    /// `place` runs before the copy's first callback.
    static Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent,
                                        const std::function<void(SceneObject&)>& place);

private:
    SceneObject& CopyTree(SceneObject& original);
    Tracked& CopyOf(Tracked& original) const override;

    std::unordered_map<const Tracked*, Tracked*> copies;
    std::vector<std::pair<Component*, Component*>> components;  ///< Original and copy, parents first.
};

}  // namespace engine
