#pragma once

#include "engine/widgets/graphic.h"
#include "engine/widgets/pointer.h"

namespace engine {

/// The tints of a control's states.
struct ColorBlock {
    void Describe(Fields& fields);

    Color normal = kWhite;
    Color highlighted = kWhite;
    Color pressed{0.85f, 0.85f, 0.85f};
    Color disabled{0.7f, 0.7f, 0.7f};
    float multiplier = 1;
    float fadeDuration = 0.08f;
};

/// Base of the controls: it follows the pointer and shows its state.
class Selectable : public Widget, public PointerHandler {
public:
    NESTED_ENUM(Transition, None, ColorTint);
    enum class State { Normal, Highlighted, Pressed, Disabled };

    void Describe(Fields& fields) override;

    /// Its own switch.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    /// Enabled, interactable, and in no group that is not.
    bool Responds() const;
    State CurrentState() const;
    /// The one given in the template, or else its object's own.
    Ref<Graphic> TargetGraphic() const;

    bool Handles(Gesture gesture) const override { return gesture == Gesture::Hover || gesture == Gesture::Press; }
    void OnPointerEnter(const PointerData& data) override;
    void OnPointerExit(const PointerData& data) override;
    void OnPointerDown(const PointerData& data) override;
    void OnPointerUp(const PointerData& data) override;

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    float sink = 0;                 ///< How far down it is drawn while pressed.
    bool greyWhenDisabled = false;  ///< With everything below it.

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void DoStateTransition(State state, bool instant);
    /// The colour block's entry times its multiplier.
    Color TintOf(State state) const;

private:
    Ref<Graphic> targetGraphic;
    bool interactable = true;
    bool hovered = false;
    bool pressed = false;
};

}  // namespace engine
