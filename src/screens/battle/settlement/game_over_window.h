#pragma once

#include "ui/windows/window_shell.h"

namespace game {

class GameOverDialog;

/// The settlement, which ends a run: in its level, or in the lobby for one that was interrupted. Opening it grants
/// the loot.
class GameOverWindow : public WindowShell {
public:
    GameOverWindow() : WindowShell("BuyPowerDialog") {}

    void Describe(Fields& fields) override;
    using WindowShell::OnOpen;
    void OnOpen() override;
    void OnClose() override;

private:
    void AfterEnter() override;

    Ref<game::GameOverDialog> GameOverDialog;
};

}  // namespace game
