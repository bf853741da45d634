#pragma once

#include <array>
#include <optional>

#include "engine/scene/component.h"
#include "engine/widgets/placement.h"

namespace engine {

class LayoutGroup;
class SizeFitter;

/// A widget's rectangle, anchored in its parent's; y is up. It drives its object's local x and y, and moving the object
/// changes the anchored position in turn. Every value is up to date at once, on inactive objects too.
class RectTransform : public Component {
public:
    /// The object's own, added where the object stands if it has none.
    static Ref<RectTransform> Of(SceneObject& object);

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

    Vec2 AnchorMin() const { return placement.anchorMin; }
    Vec2 AnchorMax() const { return placement.anchorMax; }
    Vec2 Pivot() const { return placement.pivot; }
    Vec2 SizeDelta() const { return placement.sizeDelta; }
    Vec2 AnchoredPosition() const;
    Vec3 AnchoredPosition3D() const { return {AnchoredPosition(), Object()->LocalPosition().z}; }
    /// From the lower anchor to the lower left corner, and from the upper anchor to the upper right corner.
    Vec2 OffsetMin() const { return AnchoredPosition() - SizeDelta() * Pivot(); }
    Vec2 OffsetMax() const { return OffsetMin() + SizeDelta(); }
    Placement GetPlacement() const;

    // Each of these keeps the other values of the placement.
    void SetAnchorMin(Vec2 value);
    void SetAnchorMax(Vec2 value);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 value);
    void SetSizeDelta(Vec2 value);
    void SetAnchoredPosition(Vec2 value);
    void SetAnchoredPosition3D(Vec3 value);
    // These move one corner and keep the other.
    void SetOffsetMin(Vec2 value);
    void SetOffsetMax(Vec2 value);
    void SetPlacement(const Placement& value);
    /// Makes it cover its parent.
    void Stretch();

    /// In its object's own space, where the pivot is the origin.
    Rect LocalRect() const { return {-size * Pivot(), size - size * Pivot()}; }
    Vec2 Size() const { return size; }
    float Width() const { return size.x; }
    float Height() const { return size.y; }
    /// Gives it that size whatever its anchors.
    void SetSize(Vec2 value);
    void SetSize(Axis axis, float value);

    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;
    /// Screen points are pixels from the bottom left.
    Vec2 LocalToScreen(Vec2 local) const;
    Vec2 ScreenToLocal(Vec2 screen) const;
    /// The smallest upright box around it on the screen.
    Rect ScreenRect() const;

    /// Has the layouts that depend on it worked out again before the frame is drawn.
    void MarkLayoutDirty();

protected:
    void Awake() override;
    void OnEnable() override { MarkLayoutDirty(); }
    void OnDisable() override { MarkLayoutDirty(); }
    void OnParentChanged() override;

private:
    friend class LayoutGroup;
    friend class LayoutQueue;
    friend class SizeFitter;

    void FindParent();
    Rect ParentRect() const { return parent ? parent->LocalRect() : Rect{}; }
    Vec2 AnchorPoint() const;
    bool WasMoved() const;
    void AdoptMove();
    void Apply();
    template <class Change>
    void Edit(Change change);

    Placement placement;
    std::optional<Placement> written;  ///< What `rect:` said, until it has been applied.
    Vec2 size{100};

    // The state after the last `Apply`, which tells who has changed what since.
    bool applied = false;
    Vec2 appliedAnchoredPosition;
    Vec2 appliedAnchorPoint;
    Vec2 appliedLocalPosition;
    Rect appliedRect;

    Ref<RectTransform> parent;
    Ref<LayoutGroup> group;  ///< While one on its object is enabled.
    Ref<SizeFitter> fitter;  ///< Likewise.
    bool layoutQueued = false;
};

/// A component that lives in its object's rectangle, and adds one if there is none.
class Widget : public Component {
public:
    Ref<RectTransform> Rectangle() const;

private:
    mutable Ref<RectTransform> rectangle;
};

}  // namespace engine
