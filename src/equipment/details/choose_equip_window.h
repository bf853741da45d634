#pragma once

#include "equipment/details/choose_equip_dialog.h"
#include "ui/windows/window_shell.h"

namespace game {

/// The details of what was tapped on the equipment page. It puts a chosen item on once it has closed.
class ChooseEquipWindow : public WindowShell {
public:
    ChooseEquipWindow() : WindowShell(AnimStep::Default(), AnimStep::Clip("ChooseEquipDialog_end")) {}

    void OnInit() override;
    void OnOpen() override {}
    void OnOpen(const Args& objs) override;
    Task ExitAnim(UIAnimCallBack animComplete, UICallBack callBack, Args objs) override;

    // The pending swap
    Shared<EquipInfos> equipInfos;      ///< The item to put on, or nothing.
    Shared<EquipUseInfo> equipUseInfo;  ///< The slot, if something is worn there.
    int iUseID = EquipUseInfo::kSlotId;

private:
    void AfterExit() override;

    Ref<SceneObject> dialog;
    Ref<ChooseEquipDialog> equipDialog;
};

}  // namespace game
