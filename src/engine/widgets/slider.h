#pragma once

#include "engine/scene/named_calls.h"
#include "engine/widgets/selectable.h"

namespace engine {

/// A value in a range, shown by a fill and a handle. One that is not interactable is a bar that ignores the pointer.
class Slider : public Selectable {
public:
    NESTED_ENUM(Direction, Right, Left, Up, Down);

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

    float Value() const { return value; }
    /// Clamped to the range.
    void SetValue(float newValue, bool notify = true);
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    void SetRange(float min, float max);
    float NormalizedValue() const { return InverseLerp(minValue, maxValue, value); }
    Ref<RectTransform> FillRect() const { return fill; }

    bool Handles(Gesture gesture) const override;
    void OnPointerDown(const PointerData& data) override;
    void OnDrag(const PointerData& data) override;

    Event<float> onValueChanged;

protected:
    void OnEnable() override;

private:
    float InRange(float candidate) const;
    Axis MovingAxis() const;
    bool IsReversed() const { return direction == Direction::Left || direction == Direction::Down; }
    void ShowValue();

    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Direction direction = Direction::Right;
    Ref<RectTransform> fill;  ///< Stretched across its parent, or filled if it is an image with a fill.
    Ref<RectTransform> handle;
    NamedCalls boundCalls;
};

}  // namespace engine
