/*
 * Shows one host card at a time and runs its input and clock in place of the engine's frame.
 * Closing a card reports the player's answer through onClosed.
 */
#include "desktop/host/host_screen.h"

#include "engine/platform/input.h"
#include "engine/widgets/pointer.h"

namespace game {

void HostCard::Describe(Fields& fields) {
    fields.Method("Accept", this, &HostCard::Accept);
    fields.Method("Decline", this, &HostCard::Decline);
}

void HostCard::Close(bool accepted) {
    // Makes IsUp false at once, so onClosed may already show the next card.
    Object()->SetActive(false);
    Object()->Destroy();
    std::exchange(onClosed, nullptr)(accepted);
}

Ref<HostCard> HostScreen::Show(std::string_view address, Action<bool> onClosed) {
    if (IsUp()) return nullptr;
    // Forgets the closed card, so that a failed load does not return it.
    card = nullptr;
    Guard("The host's screen", [&] {
        const Ref<SceneObject> root = Instantiate(Assets::LoadTemplate(address));
        root->SetName("Host");
        root->KeepAcrossScenes();
        card = root->GetComponent<HostCard>();
        card->onClosed = std::move(onClosed);
    });
    return card;
}

void HostScreen::RunFrame(float seconds) {
    Input::Advance();
    Pointers::Dispatch();
    // Asked after the dispatch, since a click may just have closed the card.
    if (IsUp()) card->Tick(seconds);
}

}  // namespace game
