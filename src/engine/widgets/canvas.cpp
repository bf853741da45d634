/*
 * Fits root canvases to the screen or to a camera's view, and converts points between screen and
 * world. The outermost canvas decides: RootOf finds it, ScaleFactor takes its reference size, and
 * Fit writes the resulting size, position and scale to its object. When drawing, a root submits
 * its sheet and passes the canvases nested in it on to the draw list.
 */
#include "engine/widgets/canvas.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/widgets/pointer_router.h"
#include "engine/widgets/sheet_painter.h"

namespace engine {

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(CanvasGroup);
REGISTER_COMPONENT(RectMask);
REGISTER_COMPONENT(Mask);

Ref<Canvas> Canvas::CreateOverlay(std::string name, int sortingOrder) {
    const auto canvas = SceneObject::Create(std::move(name))->AddComponent<Canvas>();
    canvas->mode = Mode::Overlay;
    canvas->sortingOrder = sortingOrder;
    // Fit does nothing while the mode is Nested, the default, so it has to follow the assignment
    // above.
    canvas->Fit();
    return canvas;
}

void Canvas::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("mode", mode);
    fields("camera", camera);
    fields("referenceSize", referenceSize);
    fields("planeDistance", planeDistance);
    fields("overrideSorting", overrideSorting);
}

void Canvas::OnEnable() {
    Drawable::OnEnable();
    Engine::Get<PointerRouter>();
    Engine::Get<Canvases>().Add(*this);
    Fit();
}

void Canvas::OnDisable() {
    Drawable::OnDisable();
    Engine::Get<Canvases>().Remove(*this);
}

void Canvas::SetCamera(Ref<Camera> value) {
    camera = value;
    Fit();
}

bool Canvas::IsRoot() const {
    const Ref<SceneObject> parent = Object()->Parent();
    // A canvas below another one is never a root, whatever its mode.
    return mode != Mode::Nested && !(parent && parent->GetComponentInParent<Canvas>());
}

Ref<Canvas> Canvas::RootOf(const SceneObject& object) {
    Ref<Canvas> outermost;
    for (const SceneObject* node = &object; node; node = node->Parent().Get()) {
        // Each canvas further up overwrites the last, so the topmost wins. If that one is Nested
        // the result is null, even when a canvas below it has another mode.
        if (const auto canvas = node->GetComponent<Canvas>()) outermost = canvas;
    }
    return outermost && outermost->mode != Mode::Nested ? outermost : nullptr;
}

float Canvas::ScaleFactor() const {
    const Ref<Canvas> root = RootOf(*Object());
    const Vec2 reference = root ? root->referenceSize : referenceSize;
    if (reference.x <= 0 || reference.y <= 0) return 1;
    const Vec2 ratio = glm::max(ScreenSize(), Vec2(1)) / reference;
    // The smaller ratio makes the whole reference area fit. On a 1080 x 1920 screen, 720 x 1559
    // gives 1.5 and about 1.23; at 1.23 the canvas is about 877 x 1559 units, with width to spare.
    // The lower bound of one pixel above keeps the factor positive, as callers divide by it.
    return std::min(ratio.x, ratio.y);
}

Vec2 Canvas::WorldToScreen(Vec3 world) const {
    const Ref<Canvas> root = RootOf(*Object());
    if (!root) return world;
    // The root's origin is the middle of the screen, hence the added half. At factor 1.23 on 1080
    // x 1920, local (100, 0) lands near (663, 960).
    return Vec2(root->Object()->InverseTransformPoint(world)) * ScaleFactor() + ScreenSize() / 2.f;
}

Vec3 Canvas::ScreenToWorld(Vec2 screen) const {
    const Ref<Canvas> root = RootOf(*Object());
    if (!root) return {screen, 0};
    // The reverse of WorldToScreen, for the point on the canvas plane, where local z is 0.
    return root->Object()->TransformPoint({(screen - ScreenSize() / 2.f) / ScaleFactor(), 0});
}

void Canvas::Fit() {
    if (!IsRoot()) return;
    const float factor = ScaleFactor();
    const Vec2 screen = ScreenSize();
    Vec3 position{screen / 2.f, 0};
    Quat rotation = Euler(0, 0, 0);
    float scale = factor;
    if (mode == Mode::Camera && camera) {
        const Vec2 pixels = camera->PixelSize();
        position = camera->ScreenToWorldPoint({pixels / 2.f, planeDistance});
        rotation = camera->Object()->Rotation();
        const float halfHeight = camera->orthographic ? camera->orthographicSize
                                                      : planeDistance * std::tan(camera->fieldOfView * kDegToRad / 2);
        // The view's height at the plane, divided by the screen's pixels, is the world size of a
        // pixel; the factor makes it that of a canvas unit. With orthographicSize 5, 1920 pixels
        // and factor 1.23 the scale is about 0.0064, and 1559 units span the full height of 10.
        scale = 2 * halfHeight * factor / std::max(screen.y, 1.f);
    }

    // Every change makes the world placements below it stale, so nothing is written twice.
    const Ref<RectTransform> rectangle = Rectangle();
    if (rectangle->Size() != screen / factor || rectangle->Pivot() != Vec2(0.5f)) {
        // Only the size is given; pivot, anchors and offset return to the defaults of Placement.
        rectangle->SetPlacement({.sizeDelta = screen / factor});
    }
    SceneObject& own = *Object();
    if (own.Position() != position) own.SetPosition(position);
    if (own.Rotation() != rotation) own.SetRotation(rotation);
    if (own.LocalScale() != Vec3(scale)) own.SetLocalScale(Vec3(scale));
}

bool Canvas::DrawsIn(const View& view) const {
    if (!IsRoot()) return false;
    // In Camera mode without a camera it is drawn as an overlay, matching the placement that Fit
    // gives it.
    return mode == Mode::Camera && camera ? view.camera == camera : view.IsOverlay();
}

void Canvas::Submit(DrawList& list) {
    const Sheet sheet(*this);
    SheetPainter(sheet, list).Paint();
    for (const Ref<Canvas>& nested : sheet.nested) list.Add(*nested);
}

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", alpha);
    fields("interactable", interactable);
    fields("blocksPointer", blocksPointer);
}

void RectMask::Describe(Fields& fields) { fields("padding", padding); }

void Mask::Describe(Fields& fields) { fields("showGraphic", showGraphic); }

}  // namespace engine
