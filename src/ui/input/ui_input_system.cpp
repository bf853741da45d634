/*
 * Copies this component's enabled state to a static switch, so among several the last change wins.
 */
#include "ui/input/ui_input_system.h"

#include "engine/widgets/pointer.h"

namespace game {

REGISTER_COMPONENT(UIInputSystem);

void UIInputSystem::OnEnable() { Pointers::SetEnabled(true); }
void UIInputSystem::OnDisable() { Pointers::SetEnabled(false); }

}  // namespace game
