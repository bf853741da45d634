#pragma once

#include "ui/windows/window_shell.h"

namespace game {

class PauseDialog;

/// Stops a level. Time itself stands still once it has come in.
class PauseUIWindow : public WindowShell {
public:
    PauseUIWindow() : WindowShell(AnimStep::Clip("PauseDialog_add"), AnimStep::Default()) {}

    void Describe(Fields& fields) override;
    using WindowShell::OnOpen;
    void OnOpen() override;
    void OnClose() override;

    static inline bool bHide = false;  ///< It has been asked to close, so it must not stop time any more.
    RESETS_STATIC_MEMBERS("PauseUIWindow", [] { bHide = false; });

private:
    void AfterEnter() override;

    Ref<game::PauseDialog> PauseDialog;
};

}  // namespace game
