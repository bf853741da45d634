/*
 * Works out a rectangle's size and its object's local x and y from anchors, pivot, size delta and
 * anchored position. The setters lead through `SetPlacement` to `Apply`, which writes the
 * position, remembers what it wrote and updates child rectangles when its own has changed. Those
 * remembered values let `WasMoved` notice that the object was moved from outside, and `AdoptMove`
 * turns such a move into a new anchored position. It has to run before `Apply`, which would
 * otherwise put the object back.
 */
#include "engine/widgets/rect_transform.h"

#include "engine/assets/template.h"
#include "engine/widgets/flat_transform.h"
#include "engine/widgets/layout_queue.h"

namespace engine {

REGISTER_COMPONENT(RectTransform);
AT_STARTUP(AddTemplateShorthand("rect", "RectTransform", "rect"));

Ref<RectTransform> RectTransform::Of(SceneObject& object) {
    if (const auto existing = object.GetComponent<RectTransform>()) return existing;
    const auto added = object.AddComponent<RectTransform>();
    added->Awake();  // Has not run yet if the object is inactive.
    return added;
}

void RectTransform::Describe(Fields& fields) {
    // Brings the anchored position up to date before the fields are visited.
    AdoptMove();
    fields("rect", written);
    fields("anchorMin", placement.anchorMin);
    fields("anchorMax", placement.anchorMax);
    fields("pivot", placement.pivot);
    fields("sizeDelta", placement.sizeDelta);
    fields("anchoredPosition", placement.anchoredPosition);
}

void RectTransform::OnFieldsChanged() {
    AdoptMove();
    // Replaces the whole placement once; clearing `written` keeps it from overriding later
    // changes.
    if (written) placement = *std::exchange(written, std::nullopt);
    FindParent();
    Apply();
}

void RectTransform::Awake() {
    AdoptMove();
    FindParent();
    // The first time, the anchored position is taken from where the object stands, so it does not
    // jump. With the anchor point at (-50, -50), an object at (30, 0) gets (80, 50). Later calls
    // skip this, so `Of` can call `Awake` again.
    if (!applied) placement.anchoredPosition = Vec2(Object()->LocalPosition()) - AnchorPoint();
    Apply();
}

void RectTransform::OnParentChanged() {
    const bool keepsItsPlace = WasMoved();
    FindParent();
    // A moved object keeps its local position, measured from the new parent's anchor point.
    // Otherwise it keeps its anchored position and `Apply` moves it.
    if (keepsItsPlace) placement.anchoredPosition = Vec2(Object()->LocalPosition()) - AnchorPoint();
    if (applied) Apply();
}

// Looks only at the direct parent; without a rectangle there, `ParentRect` falls back to a default
// one.
void RectTransform::FindParent() {
    const Ref<SceneObject> above = Object()->Parent();
    parent = above ? above->GetComponent<RectTransform>() : nullptr;
}

Vec2 RectTransform::AnchorPoint() const {
    const Rect around = ParentRect();
    // The point between the anchors at the pivot's share. In a parent from -100 to 100, anchors 0
    // and 1 with pivot 0.25 give -50.
    return around.min + around.Size() * (AnchorMin() + (AnchorMax() - AnchorMin()) * Pivot());
}

// A clip that has just written the anchored position wins over a move of the object.
bool RectTransform::WasMoved() const {
    return applied && placement.anchoredPosition == appliedAnchoredPosition &&
           Vec2(Object()->LocalPosition()) != appliedLocalPosition;
}

void RectTransform::AdoptMove() {
    if (!WasMoved()) return;
    // Must come before the next line, after which `WasMoved` is false.
    appliedAnchoredPosition = placement.anchoredPosition = AnchoredPosition();
    appliedLocalPosition = Object()->LocalPosition();
}

Vec2 RectTransform::AnchoredPosition() const {
    // Uses the anchor point of the last `Apply`, since the parent may have been resized since the
    // object was moved.
    return WasMoved() ? Vec2(Object()->LocalPosition()) - appliedAnchorPoint : placement.anchoredPosition;
}

void RectTransform::Apply() {
    SceneObject& own = *Object();
    // The anchors' share of the parent plus the size delta: in a parent 400 wide, anchors 0 and 1
    // with a delta of -20 give 380.
    const Vec2 oldSize = std::exchange(size, ParentRect().Size() * (AnchorMax() - AnchorMin()) + SizeDelta());
    appliedAnchoredPosition = placement.anchoredPosition;
    appliedAnchorPoint = AnchorPoint();
    appliedLocalPosition = appliedAnchorPoint + appliedAnchoredPosition;
    if (Vec2(own.LocalPosition()) != appliedLocalPosition) {
        own.SetLocalPosition({appliedLocalPosition, own.LocalPosition().z});
    }

    const bool wasApplied = std::exchange(applied, true);
    // Children depend only on this local rectangle, so a mere move ends here. The first `Apply`
    // always goes on.
    if (std::exchange(appliedRect, LocalRect()) == LocalRect() && wasApplied) return;
    if (size != oldSize) MarkLayoutDirty();
    for (int i = 0; i < own.ChildCount(); ++i) {
        const auto child = own.Child(i)->GetComponent<RectTransform>();
        // A child that has not been applied yet reads its parent's rectangle when it is.
        if (!child || !child->applied) continue;
        child->AdoptMove();
        // The child may have been applied before this rectangle was added above it.
        child->parent = this;
        child->Apply();
    }
}

Placement RectTransform::GetPlacement() const {
    Placement present = placement;
    present.anchoredPosition = AnchoredPosition();
    return present;
}

void RectTransform::SetPlacement(const Placement& value) {
    // Before the first `Apply` the parent has not been looked up, and the size depends on it.
    if (!applied) FindParent();
    placement = value;
    Apply();
}

template <class Change>
void RectTransform::Edit(Change change) {
    // Starts from the present placement, so a move of the object that is not adopted yet survives
    // the edit.
    Placement edited = GetPlacement();
    change(edited);
    SetPlacement(edited);
}

void RectTransform::SetAnchorMin(Vec2 value) { SetAnchors(value, AnchorMax()); }
void RectTransform::SetAnchorMax(Vec2 value) { SetAnchors(AnchorMin(), value); }

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    Edit([&](Placement& edited) {
        edited.anchorMin = min;
        edited.anchorMax = max;
    });
}

void RectTransform::SetPivot(Vec2 value) {
    Edit([&](Placement& edited) { edited.pivot = value; });
}

void RectTransform::SetSizeDelta(Vec2 value) {
    Edit([&](Placement& edited) { edited.sizeDelta = value; });
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
    Edit([&](Placement& edited) { edited.anchoredPosition = value; });
}

void RectTransform::SetAnchoredPosition3D(Vec3 value) {
    SetAnchoredPosition(value);
    // Repeats the x and y just applied, so that setting z does not count as a move.
    Object()->SetLocalPosition({appliedLocalPosition, value.z});
}

void RectTransform::SetOffsetMin(Vec2 value) {
    Edit([&](Placement& edited) {
        // The getters still read the old placement here. With offsets 0 and 100 and pivot 0.5, a
        // new minimum of 20 gives size delta 80 and anchored position 60, which leaves the upper
        // offset at 100.
        edited.sizeDelta = OffsetMax() - value;
        edited.anchoredPosition = value + edited.sizeDelta * Pivot();
    });
}

void RectTransform::SetOffsetMax(Vec2 value) {
    Edit([&](Placement& edited) {
        edited.sizeDelta = value - OffsetMin();
        edited.anchoredPosition = OffsetMin() + edited.sizeDelta * Pivot();
    });
}

void RectTransform::Stretch() {
    SetPlacement({.anchorMin = Vec2(0), .anchorMax = Vec2(1), .pivot = Pivot(), .sizeDelta = Vec2(0)});
}

// Solves the formula in `Apply` for the size delta: 300 wide in a parent of 400 with anchors 0 and
// 1 needs -100.
void RectTransform::SetSize(Vec2 value) { SetSizeDelta(value - ParentRect().Size() * (AnchorMax() - AnchorMin())); }

void RectTransform::SetSize(Axis axis, float value) {
    const Vec2 span = ParentRect().Size() * (AnchorMax() - AnchorMin());
    Edit([&](Placement& edited) { edited.sizeDelta[axis] = value - span[axis]; });
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Rect rect = LocalRect();
    const auto corner = [this](float x, float y) { return Object()->TransformPoint({x, y, 0}); };
    return {corner(rect.min.x, rect.min.y), corner(rect.min.x, rect.max.y), corner(rect.max.x, rect.max.y),
            corner(rect.max.x, rect.min.y)};
}

Vec2 RectTransform::LocalToScreen(Vec2 local) const { return FlatTransform::ToScreen(*Object()).Apply(local); }

Vec2 RectTransform::ScreenToLocal(Vec2 screen) const {
    // A point that cannot be mapped back gives the pivot.
    return FlatTransform::ToScreen(*Object()).Unapply(screen).value_or(Vec2(0));
}

Rect RectTransform::ScreenRect() const { return FlatTransform::ToScreen(*Object()).BoxAround(LocalRect()); }

void RectTransform::MarkLayoutDirty() {
    // Climbs through nested layout groups and queues only the outermost. Without a group or fitter
    // there, nothing is queued.
    RectTransform* top = this;
    while (top->parent && top->parent->group) top = top->parent.Get();
    if (top->group || top->fitter) Engine::Get<LayoutQueue>().Add(*top);
}

Ref<RectTransform> Widget::Rectangle() const {
    // Looked up on first use and kept; that first call may add the component.
    if (!rectangle) rectangle = RectTransform::Of(*Object());
    return rectangle;
}

}  // namespace engine
