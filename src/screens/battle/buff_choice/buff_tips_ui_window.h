#pragma once

#include "ui/windows/window_shell.h"

namespace game {

class BuffTipsDialog;

/// Announces the buffs that the hero has just gained, and closes by itself.
class BuffTipsUIWindow : public WindowShell {
public:
    static constexpr const char* kEnterClip = "Bufftishi_add";
    static constexpr const char* kExitClip = "Bufftishi_end";

    BuffTipsUIWindow() : WindowShell("Bufftishi") {}

    static Ref<BuffTipsUIWindow> Instance() { return instance; }
    /// Opens it, if the level has collected anything to announce.
    static void Announce();

    void Describe(Fields& fields) override;
    using WindowShell::OnOpen;
    void OnOpen() override;
    bool ReopensInPlace() const override { return true; }
    /// Plays a clip, and runs `action` after it.
    void PlayAnimagor(const std::string& name, Action<> action = {});

private:
    void Awake() override { instance = this; }

    static inline Ref<BuffTipsUIWindow> instance;

    Ref<game::BuffTipsDialog> BuffTipsDialog;
};

}  // namespace game
