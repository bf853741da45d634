#pragma once

#include <string_view>

#include "foundation/prelude.h"

namespace game {

/// Root of a screen that belongs to the host. It gets no frames from the engine, which stands still while it is up.
class HostCard : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void Tick(float /*seconds*/) {}

    /// Hears, once, whether the player went through with it.
    Action<bool> onClosed;

private:
    void Accept() { Close(true); }
    void Decline() { Close(false); }
    void Close(bool accepted);
};

/// The place, over the whole game, where the host shows one card at a time.
class HostScreen : public Tracked {
public:
    bool IsUp() const { return card && card->IsActiveAndEnabled(); }
    /// Gives nothing if a card is up already or the template is broken.
    Ref<HostCard> Show(std::string_view address, Action<bool> onClosed);
    /// Stands in for the engine's frame while a card is up.
    void RunFrame(float seconds);

private:
    Ref<HostCard> card;
};

}  // namespace game
