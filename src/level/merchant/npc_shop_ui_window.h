#pragma once

#include "ui/windows/window_shell.h"

namespace game {

class NpcShopDialog;

/// The merchant's window. It takes a `NpcShopDialog::Type` and her scene object.
class NpcShopUIWindow : public WindowShell {
public:
    NpcShopUIWindow() : WindowShell("NpcShopDialog") {}

    void Describe(Fields& fields) override;
    void OnOpen(const Args& objs) override;
    void OnClose() override;

private:
    Ref<NpcShopDialog> dialog;
};

}  // namespace game
