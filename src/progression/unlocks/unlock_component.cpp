/*
 * Answers presses of a locked feature's button with a tip, until `UnlockManager` reports the
 * feature open.
 */
#include "progression/unlocks/unlock_component.h"

#include "engine/widgets/button.h"
#include "progression/unlocks/unlock_manager.h"

namespace game {

REGISTER_COMPONENT(UnlockComponent);

void UnlockComponent::Describe(Fields& fields) {
    fields("key", key);
    fields("button", button);
}

void UnlockComponent::Start() {
    // Must come before `BindLock`, which applies the progress at once and may call
    // `UpdateLockState(false)`; that has to find the handler to remove it.
    button->onClick += {this, &UnlockComponent::OnClick};
    UnlockManager::Instance().BindLock(key, this);
}

void UnlockComponent::UpdateLockState(bool b) {
    Object()->SetActive(b);
    if (!b && button) button->onClick -= {this, &UnlockComponent::OnClick};
}

void UnlockComponent::OnClick() { UnlockManager::Instance().ShowLockTip(key); }

}  // namespace game
