#pragma once

#include "ui/windows/window_shell.h"

namespace game {

class BuffDialog;

/// The choice of buffs after a level-up within a run. It opens with the number of picks.
class BuffUIWindow : public WindowShell {
public:
    static constexpr const char* kEnterClip = "BuffDialog_add";
    static constexpr const char* kExitClip = "BuffDialog_end";

    BuffUIWindow() : WindowShell("BuffDialog") {}

    static Ref<BuffUIWindow> Instance() { return instance; }

    void Describe(Fields& fields) override;
    using WindowShell::OnOpen;
    void OnOpen(const Args& pars) override;
    void OnClose() override;

    void AddSelectionBuff(const std::string& name);
    /// Goes on from the offer that is shown.
    void HideWindow();
    void PlayShowAnimator();
    /// Plays a clip, and runs `action` after it.
    void PlayAnimagor(const std::string& name, Action<> action);
    /// The offer is on its way out, or the window is closing or closed: nothing may be chosen or paid for.
    bool IsLeaving();
    /// Sets `IsOnClickVideo` for that long.
    void GuardCards(float seconds);

    bool IsOnClickVideo = false;  ///< Clicks on the cards are ignored.

private:
    void Awake() override { instance = this; }

    static inline Ref<BuffUIWindow> instance;

    Ref<game::BuffDialog> BuffDialog;
    bool isChangingOffer = false;
};

}  // namespace game
