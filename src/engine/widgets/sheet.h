#pragma once

#include <vector>

#include "engine/scene/engine.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/flat_transform.h"

namespace engine {

class Graphic;

/// An active object on a canvas, with what it inherits from its ancestors. Boxes are in screen pixels.
struct SheetNode {
    Rect ScreenBox() const { return toScreen.BoxAround(rectangle->LocalRect()); }
    Rect VisibleBox() const { return Intersection(ScreenBox(), clip); }
    /// Whether a pointer there lands on it, if nothing is in front.
    bool IsHitAt(Vec2 screen) const;

    Ref<SceneObject> object;
    Ref<RectTransform> rectangle;  ///< Empty for an object that is no widget.
    Ref<Graphic> graphic;          ///< Only if enabled.
    FlatTransform toScreen;
    Rect clip;
    float alpha = 1;
    bool takesPointer = true;
    int end = 0;  ///< The index after its last descendant.
};

/// What a root canvas, or one that overrides sorting, draws in one piece: a snapshot, back to front.
struct Sheet {
    explicit Sheet(Canvas& canvas);

    Ref<Canvas> canvas;
    Ref<Canvas> root;
    std::vector<SheetNode> nodes;
    std::vector<Ref<Canvas>> nested;  ///< The canvases below it that are sheets of their own.

private:
    void Add(SceneObject& object, SheetNode node);
};

/// The enabled canvases. It keeps the roots fitted to the screen.
class Canvases : public System {
public:
    int Order() const override { return 100; }
    void Layout() override;

    void Add(Canvas& canvas) { canvases.emplace_back(canvas); }
    void Remove(Canvas& canvas);
    /// Everything on the screen, back to front, with the layouts brought up to date.
    std::vector<SheetNode> Nodes();

private:
    std::vector<Ref<Canvas>> canvases;
};

/// The rectangle, in its object's space, to which an enabled `RectMask` on it clips.
std::optional<Rect> ClipOf(const SheetNode& node);

}  // namespace engine
