/*
 * Three flags, the interactable switch and the pointer's hovered and pressed, are reduced to one
 * state, whose tint is faded onto a target graphic. Each pointer event or change of the switch
 * updates its flag first and only then starts the transition, because the state is read back from
 * the flags. Enabling shows the current tint at once.
 */
#include "engine/widgets/selectable.h"

#include "engine/widgets/canvas.h"

namespace engine {

void ColorBlock::Describe(Fields& fields) {
    fields("normal", normal);
    fields("highlighted", highlighted);
    fields("pressed", pressed);
    fields("disabled", disabled);
    fields("multiplier", multiplier);
    fields("fadeDuration", fadeDuration);
}

void Selectable::Describe(Fields& fields) {
    fields("interactable", interactable);
    fields("targetGraphic", targetGraphic);
    fields("transition", transition);
    fields("colors", colors);
    fields("sink", sink);
    fields("greyWhenDisabled", greyWhenDisabled);
}

void Selectable::OnEnable() {
    Rectangle();
    DoStateTransition(CurrentState(), true);
}

void Selectable::OnDisable() {
    // Cleared because OnEnable reads these flags: a control disabled while held would otherwise
    // come back in its pressed tint.
    hovered = pressed = false;
    const auto graphic = TargetGraphic();
    if (graphic && transition == Transition::ColorTint) graphic->CrossFadeTint(kWhite, 0);
}

void Selectable::SetInteractable(bool value) {
    // The new value is stored before CurrentState reads it. An inactive control skips the fade, as
    // OnEnable will apply the right tint later.
    if (std::exchange(interactable, value) != value && IsActiveAndEnabled()) DoStateTransition(CurrentState(), false);
}

bool Selectable::Responds() const {
    if (!interactable || !IsActiveAndEnabled()) return false;
    for (Ref<SceneObject> node = Object(); node; node = node->Parent()) {
        const auto group = node->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return true;
}

Selectable::State Selectable::CurrentState() const {
    // Disabled wins over pressed, and pressed over hovered.
    if (!interactable) return State::Disabled;
    return pressed ? State::Pressed : hovered ? State::Highlighted : State::Normal;
}

Ref<Graphic> Selectable::TargetGraphic() const { return targetGraphic ? targetGraphic : GetComponent<Graphic>(); }

Color Selectable::TintOf(State state) const {
    // The state is the index, so this order must match that of the State enum.
    const Color tints[]{colors.normal, colors.highlighted, colors.pressed, colors.disabled};
    return tints[static_cast<int>(state)] * Color{colors.multiplier, colors.multiplier, colors.multiplier};
}

void Selectable::DoStateTransition(State state, bool instant) {
    const auto graphic = TargetGraphic();
    if (!graphic || transition != Transition::ColorTint) return;
    graphic->CrossFadeTint(TintOf(state), instant ? 0 : colors.fadeDuration);
}

void Selectable::OnPointerEnter(const PointerData&) {
    hovered = true;
    DoStateTransition(CurrentState(), false);
}

void Selectable::OnPointerExit(const PointerData&) {
    hovered = false;
    DoStateTransition(CurrentState(), false);
}

void Selectable::OnPointerDown(const PointerData&) {
    // A press that is refused leaves the flag false, so the pressed tint does not show.
    pressed = Responds();
    DoStateTransition(CurrentState(), false);
}

void Selectable::OnPointerUp(const PointerData&) {
    pressed = false;
    DoStateTransition(CurrentState(), false);
}

}  // namespace engine
