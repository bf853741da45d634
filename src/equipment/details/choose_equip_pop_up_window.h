#pragma once

#include "equipment/details/choose_equip_dialog.h"
#include "ui/windows/window_shell.h"

namespace game {

class Fashion;

/// Shows the item, jewel, prop or fashion of a tapped reward cell, and changes nothing.
class ChooseEquipPopUpWindow : public WindowShell {
public:
    /// A first value beside the dialog's two. The fashion's row follows it.
    static constexpr int kFashion = 3;

    ChooseEquipPopUpWindow() : WindowShell("ChooseEquipDialog") {}
    void Describe(Fields& fields) override;

    void OnInit() override;
    using WindowShell::OnOpen;
    void OnOpen(const Args& objs) override;
    void OnClickClose() override;

    /// The lowest `int` if no prop has that code.
    static int GetPropIDByName(const std::string& name);

private:
    void AfterExit() override;

    Ref<SceneObject> dialog;
    Ref<ChooseEquipDialog> equipDialog;
    Ref<Fashion> fashion;
    Ref<SceneObject> fashionPopup;  ///< The frame around `fashion`.
};

}  // namespace game
