#pragma once

#include "screens/widgets_fwd.h"
#include "ui/windows/window_shell.h"

namespace game {

/// A line of advice during the tutorial. It opens with its text.
class GuideTipsUIWindow : public WindowShell {
public:
    GuideTipsUIWindow() : WindowShell("GuideTipsUIWindow") {}

    void Describe(Fields& fields) override;
    using WindowShell::OnOpen;
    void OnOpen(const Args& objs) override;

private:
    Ref<Text> txt_info;
};

}  // namespace game
