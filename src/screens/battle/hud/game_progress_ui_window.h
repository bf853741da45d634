#pragma once

#include "screens/battle/hud/game_dialog.h"
#include "ui/windows/window_shell.h"

namespace game {

/// The HUD's window. The level opens it; actors and tasks reach `gameDialog` through `Instance`.
class GameProgressUIWindow : public WindowShell {
public:
    GameProgressUIWindow() : WindowShell(AnimStep::DirectCompletion(), AnimStep::Default()) {}

    /// Nothing until it has first been opened.
    static Ref<GameProgressUIWindow> Instance() { return instance; }

    void Describe(Fields& fields) override;
    using WindowShell::OnOpen;
    void OnOpen() override;
    void OnClose() override;
    /// Leaves a fashion trial for the lobby.
    void OnBTClose();

    Ref<GameDialog> gameDialog;

private:
    void Awake() override { instance = this; }

    static inline Ref<GameProgressUIWindow> instance;

    Ref<SceneObject> objReturn;
};

}  // namespace game
