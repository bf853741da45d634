/*
 * Shows a model inside the interface by filming a copy of it on a separate stage. `Create` sets up
 * the camera and the copy under one stage object and hands out the texture the camera draws into.
 * `AddDrag` is a separate step that links a widget's drag events to the model's rotation.
 */
#include "ui/tools/ui_model_show_tool.h"

#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"

namespace game {
namespace {

constexpr float kDegreesPerPixel = 0.5f;
constexpr float kStageHeight = 5000;
constexpr float kModelDistance = 100;
constexpr float kPictureSize = 512;

Ref<Camera> AddCamera(Ref<SceneObject> stage, int layer) {
    const Ref<Camera> camera = SceneObject::Create("Camera", stage)->AddComponent<Camera>();
    camera->Object()->SetLocalPosition({0, kStageHeight, 0});
    camera->orthographic = true;
    camera->orthographicSize = 0.72f;
    camera->clearMode = ClearMode::SolidColor;
    camera->backgroundColor = kBlack.WithAlpha(0.0196f);
    camera->depth = 100;
    // The camera sees this layer alone, so the whole model has to be moved onto it.
    camera->cullingMask = LayerMask::Of(layer);
    camera->targetTexture = MakeShared<RenderTexture>(Vec2(kPictureSize));
    return camera;
}

}  // namespace

// Dragging 100 pixels to the right turns the object by -50 degrees.
void UIModelRotation::OnDrag(const PointerData& data) { Object()->Rotate({0, -data.delta.x * kDegreesPerPixel, 0}); }

Ref<SceneObject> UIModelShowTool::Create(const std::string& prefabName, Shared<RenderTexture>& tex) {
    const Ref<SceneObject> original = Assets::LoadResource<Template>(prefabName)->Root();
    const int layer = LayerNamed("UI");
    const Ref<SceneObject> stage = SceneObject::Create("UIModelShow");
    // The camera and the caller share the texture; whatever `tex` held before is let go.
    tex = AddCamera(stage, layer)->targetTexture;

    const Ref<SceneObject> root = SceneObject::Create("Root", stage);
    root->SetLocalPosition({0, kStageHeight, kModelDistance});
    // The root stands on the camera's positive z side, so half a turn makes a model that faces
    // positive z look back at it.
    root->SetLocalEulerAngles({0, 180, 0});
    const Ref<SceneObject> model = Instantiate(original, root);
    // Clears any offset or turn saved in the template, which would shift the model in the picture.
    model->SetLocalPosition(Vec3(0));
    model->SetLocalEulerAngles(Vec3(0));
    model->SetLayerRecursively(layer);
    for (const auto& shadow : model->GetComponentsInChildren<BlobShadow>(Among::All)) shadow->SetEnabled(false);
    return stage;
}

void UIModelShowTool::AddDrag(Ref<SceneObject> UIObj, Ref<SceneObject> modelObj) {
    const Ref<UIModelRotation> rotation = modelObj->GetOrAddComponent<UIModelRotation>();
    // Assigning the whole list means that a second call does not turn the model twice per drag.
    UIObj->GetOrAddComponent<EventTrigger>()->entries = {
        GetEvent(PointerEvent::Drag, {rotation, &UIModelRotation::OnDrag})};
}

EventTrigger::Entry UIModelShowTool::GetEvent(PointerEvent type, Action<const PointerData&> eventFun) {
    return {type, std::move(eventFun)};
}

}  // namespace game
