#pragma once

#include <string>

#include "engine/widgets/pointer.h"
#include "foundation/prelude.h"

namespace engine {
class RenderTexture;
}

namespace game {

/// Turns its object about the vertical axis as a finger drags sideways.
class UIModelRotation : public Component {
public:
    void OnDrag(const PointerData& data);
};

/// Builds a stage, far from the game, on which a camera draws one model into a texture.
namespace UIModelShowTool {

/// `prefabName` is a built-in resource. Returns the stage, and its picture in `tex`.
Ref<SceneObject> Create(const std::string& prefabName, Shared<RenderTexture>& tex);
/// Makes dragging on `UIObj` turn `modelObj`, in place of whatever its event trigger did.
void AddDrag(Ref<SceneObject> UIObj, Ref<SceneObject> modelObj);
EventTrigger::Entry GetEvent(PointerEvent type, Action<const PointerData&> eventFun);

}  // namespace UIModelShowTool

}  // namespace game
