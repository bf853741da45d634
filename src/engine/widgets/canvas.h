#pragma once

#include <string>

#include "engine/render/renderer.h"
#include "engine/widgets/rect_transform.h"

namespace engine {

class Camera;

/// The size that windows are designed for.
inline const Vec2 kReferenceSize{720, 1559};

/// The sheet that the widgets below it are drawn on, parents first and children in order. A root canvas covers the
/// screen, with its origin in the middle. It is flat: a widget's z has no effect on the picture.
class Canvas : public Drawable {
public:
    /// `Overlay` is drawn after every camera, and its world units are pixels. `Camera` stands in front of its camera
    /// and is drawn with it. `Nested` shows only below another canvas.
    NESTED_ENUM(Mode, Nested, Overlay, Camera);

    /// A new root object with an overlay canvas, scaled from the reference size.
    static Ref<Canvas> CreateOverlay(std::string name, int sortingOrder = 0);

    void Describe(Fields& fields) override;

    bool DrawsIn(const View& view) const override;
    void Submit(DrawList& list) override;

    Ref<RectTransform> Rectangle() const { return RectTransform::Of(*Object()); }
    Ref<Camera> GetCamera() const { return camera; }
    void SetCamera(Ref<Camera> value);
    bool IsRoot() const;
    /// The outermost canvas at or above `object`, if that is a root.
    static Ref<Canvas> RootOf(const SceneObject& object);

    /// Pixels per unit.
    float ScaleFactor() const;
    /// For points on the canvas. Screen points are pixels from the bottom left.
    Vec2 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec2 screen) const;

    /// Brings a root's size and place in line with the screen and its camera. Every frame does this by itself.
    void Fit();

    Mode mode = Mode::Nested;
    /// A root is scaled until this just fits the screen. At zero a unit is a pixel.
    Vec2 referenceSize = kReferenceSize;
    float planeDistance = 100;
    /// Sorts a nested canvas by its own layer and order, in place of its position in the tree.
    bool overrideSorting = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Camera> camera;
};

/// Fades, or switches off the input of, everything at and below its object.
class CanvasGroup : public Component {
public:
    void Describe(Fields& fields) override;

    float alpha = 1;
    bool interactable = true;   ///< False: controls are hit but do not respond.
    bool blocksPointer = true;  ///< False: the pointer passes through.
};

/// Clips everything below its object to its rectangle, for the picture and the pointer alike.
class RectMask : public Widget {
public:
    void Describe(Fields& fields) override;

    Margins padding;
};

/// Clips everything below its object to the shape of the object's graphic.
class Mask : public Widget {
public:
    void Describe(Fields& fields) override;

    bool showGraphic = true;
};

}  // namespace engine
