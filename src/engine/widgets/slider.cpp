/*
 * Keeps a number within a range and shows it through the anchors of a handle and a fill. A press
 * or drag is turned into a share of the track, then into a value for SetValue, which limits it,
 * stores it, updates the picture and last tells the listeners.
 */
#include "engine/widgets/slider.h"

#include "engine/widgets/image.h"

namespace engine {

REGISTER_COMPONENT(Slider);

namespace {

// Leaves the other axis as it was. Equal ends pin the rectangle to one line, as for the handle.
void AnchorBetween(RectTransform& rectangle, Axis axis, float from, float to) {
    Vec2 min = rectangle.AnchorMin(), max = rectangle.AnchorMax();
    min[axis] = from;
    max[axis] = to;
    rectangle.SetAnchors(min, max);
}

}  // namespace

void Slider::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("value", value);
    fields("minValue", minValue);
    fields("maxValue", maxValue);
    fields("wholeNumbers", wholeNumbers);
    fields("direction", direction);
    fields("fill", fill);
    fields("handle", handle);
    fields("onValueChanged", boundCalls);
}

void Slider::OnFieldsChanged() {
    value = InRange(value);
    if (IsActiveAndEnabled()) ShowValue();
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    ShowValue();
}

float Slider::InRange(float candidate) const {
    // NaN becomes the minimum; it is unequal even to itself, so SetValue would see a change each
    // time.
    const float clamped = std::isnan(candidate) ? minValue : Clamp(candidate, minValue, maxValue);
    return wholeNumbers ? std::round(clamped) : clamped;
}

void Slider::SetValue(float newValue, bool notify) {
    newValue = InRange(newValue);
    // An unchanged value stops here, without redrawing or notifying.
    if (std::exchange(value, newValue) == newValue) return;
    ShowValue();
    if (!notify) return;
    boundCalls({newValue});
    onValueChanged(newValue);
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    SetValue(value);
    // SetValue returns early if the value still fits, yet its share may differ: 5 is half of 0 to
    // 10 but a quarter of 0 to 20.
    ShowValue();
}

Axis Slider::MovingAxis() const {
    return direction == Direction::Right || direction == Direction::Left ? kHorizontal : kVertical;
}

void Slider::ShowValue() {
    const float share = NormalizedValue();
    const float edge = IsReversed() ? 1 - share : share;
    if (handle) AnchorBetween(*handle, MovingAxis(), edge, edge);
    if (!fill) return;
    const auto image = fill->GetComponent<Image>();
    if (image && image->GetFill() != Image::Fill::None) {
        image->SetFillAmount(share);
    } else {
        // At a share of 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed.
        AnchorBetween(*fill, MovingAxis(), IsReversed() ? edge : 0, IsReversed() ? 1 : edge);
    }
}

bool Slider::Handles(Gesture gesture) const {
    return Interactable() && (Selectable::Handles(gesture) || gesture == Gesture::Drag);
}

void Slider::OnPointerDown(const PointerData& data) {
    Selectable::OnPointerDown(data);
    OnDrag(data);
}

void Slider::OnDrag(const PointerData& data) {
    if (!Responds()) return;
    const Ref<RectTransform> moving = handle ? handle : fill;
    // Anchors are relative to the parent, so the parent of the moving part is the track.
    const Ref<RectTransform> track = moving ? RectTransform::Of(*moving->Object()->Parent()) : Rectangle();
    const Axis axis = MovingAxis();
    const Rect rect = track->LocalRect();
    const float edge = InverseLerp(rect.min[axis], rect.max[axis], track->ScreenToLocal(data.position)[axis]);
    // On a track from -100 to 100, a pointer at 50 gives an edge of 0.75. With a range of 0 to 10
    // that is 7.5, or 2.5 when reversed.
    SetValue(Lerp(minValue, maxValue, IsReversed() ? 1 - edge : edge));
}

}  // namespace engine
