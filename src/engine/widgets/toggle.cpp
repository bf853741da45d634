/*
 * Holds an on/off value and keeps its graphics and listeners in step with it. Clicks and submits
 * reach SetOn, which stores the value, turns off the other toggles of its group, redraws and then
 * notifies. Enabling the toggle redraws it at once, without a fade or a notice.
 */
#include "engine/widgets/toggle.h"

namespace engine {

REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(ToggleGroup);

void Toggle::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("isOn", isOn);
    fields("grouped", grouped);
    fields("graphic", graphic);
    fields("whenOn", whenOn);
    fields("whenOff", whenOff);
    fields("onValueChanged", boundCalls);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowValue(true);
}

bool Toggle::Handles(Gesture gesture) const {
    return Selectable::Handles(gesture) || gesture == Gesture::Click || gesture == Gesture::Submit;
}

Ref<ToggleGroup> Toggle::Group() const { return grouped ? Object()->GetComponentInParent<ToggleGroup>() : nullptr; }

void Toggle::TurnOver() {
    // Within a group a click asks for on whatever the state, so the toggle that is on stays on.
    if (Responds()) SetOn(!isOn || Group());
}

void Toggle::SetOn(bool value, bool notify) {
    if (std::exchange(isOn, value) == value) return;
    if (const auto group = value ? Group() : nullptr) {
        for (const Ref<Toggle>& other : group->Object()->GetComponentsInChildren<Toggle>(Among::All)) {
            // Ungrouped toggles and those of a nested group are left alone.
            if (other != this && other->Group() == group) other->SetOn(false, notify);
        }
    }
    ShowValue(false);
    if (!notify) return;
    boundCalls({value});
    onValueChanged(value);
}

void Toggle::ShowValue(bool instant) {
    if (graphic) graphic->CrossFadeTint(kWhite.WithAlpha(isOn), instant ? 0 : colors.fadeDuration);
    if (whenOn) whenOn->SetActive(isOn);
    if (whenOff) whenOff->SetActive(!isOn);
}

}  // namespace engine
