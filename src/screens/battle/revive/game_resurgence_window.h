#pragma once

#include "ui/windows/window_shell.h"

namespace game {

class GameResurgenceDialog;

/// Opens when the hero has fallen and the run has a revive left.
class GameResurgenceWindow : public WindowShell {
public:
    GameResurgenceWindow() : WindowShell("GameResurgenceDialog") {}

    void Describe(Fields& fields) override;
    using WindowShell::OnOpen;
    void OnOpen() override;

private:
    void AfterExit() override;

    Ref<game::GameResurgenceDialog> GameResurgenceDialog;
};

}  // namespace game
