/*
 * Turns a click or submit into the template's bound calls, then the listeners'.
 */
#include "engine/widgets/button.h"

#include "engine/assets/template.h"

namespace engine {

REGISTER_COMPONENT(Button);
AT_STARTUP(AddTemplateShorthand("onClick", "Button", "onClick"));

void Button::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("onClick", boundCalls);
}

bool Button::Handles(Gesture gesture) const {
    return Selectable::Handles(gesture) || gesture == Gesture::Click || gesture == Gesture::Submit;
}

void Button::Press() {
    if (!Responds()) return;
    // Copied first, so the listeners' turn reads no member after bound calls that may have changed
    // it.
    const auto listeners = onClick;
    boundCalls();
    listeners();
}

}  // namespace engine
