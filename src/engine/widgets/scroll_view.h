#pragma once

#include "engine/widgets/pointer.h"
#include "engine/widgets/rect_transform.h"

namespace engine {

/// Moves its content behind a viewport by drag and wheel, with inertia. A `RectMask` does the clipping.
/// Disabling it switches its input and its movement off.
class ScrollView : public Widget, public PointerHandler {
public:
    /// What happens at the content's edges.
    NESTED_ENUM(Movement, Elastic, Clamped, Unrestricted);

    void Describe(Fields& fields) override;

    Ref<RectTransform> Content() const { return content; }
    void SetContent(Ref<RectTransform> value) { content = value; }
    /// The one given in the template, or else its own rectangle.
    Ref<RectTransform> Viewport() const { return viewport ? viewport : Rectangle(); }

    /// 0 at the left or bottom end, 1 at the right or top. Both bring waiting layouts up to date first.
    float NormalizedPosition(Axis axis) const;
    void SetNormalizedPosition(Axis axis, float position);
    Vec2 Velocity() const { return velocity; }
    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return dragging; }

    bool Handles(Gesture gesture) const override;
    bool WantsDrag(const PointerData& data) const override;
    void OnBeginDrag(const PointerData& data) override;
    void OnDrag(const PointerData& data) override;
    void OnEndDrag(const PointerData& data) override;
    void OnWheel(const PointerData& data) override;

    bool horizontal = false;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    bool inertia = true;
    /// With the normalized position, late in each frame in which the content has moved.
    Event<Vec2> onValueChanged;

protected:
    void OnDisable() override;

private:
    void LateUpdate() override;
    bool Scrolls(Axis axis) const { return axis == kHorizontal ? horizontal : vertical; }
    Rect ContentBounds() const;
    Vec2 WayBack(Vec2 move) const;
    void MoveContent(Vec2 move);
    void Coast(float seconds);

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool dragging = false;
    Vec2 dragOrigin;  ///< The pointer in the viewport, and the content's position, when the drag began.
    Vec2 contentOrigin;
    Vec2 velocity;
    Vec2 lastPosition;
};

}  // namespace engine
