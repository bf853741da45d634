#pragma once

#include "engine/scene/named_calls.h"
#include "engine/widgets/selectable.h"

namespace engine {

/// Of the toggles below its object that are `grouped`, just one is on.
class ToggleGroup : public Component {};

/// A switch that a click turns over.
class Toggle : public Selectable {
public:
    void Describe(Fields& fields) override;

    bool IsOn() const { return isOn; }
    void SetOn(bool value, bool notify = true);
    /// It shows while the toggle is on.
    Ref<Graphic> CheckGraphic() const { return graphic; }

    bool Handles(Gesture gesture) const override;
    void OnPointerClick(const PointerData&) override { TurnOver(); }
    void OnSubmit(const PointerData&) override { TurnOver(); }

    Event<bool> onValueChanged;

protected:
    void OnEnable() override;

private:
    void TurnOver();
    void ShowValue(bool instant);
    Ref<ToggleGroup> Group() const;

    bool isOn = false;
    bool grouped = false;
    Ref<Graphic> graphic;
    Ref<SceneObject> whenOn;  ///< Active only then.
    Ref<SceneObject> whenOff;
    NamedCalls boundCalls;
};

}  // namespace engine
