/*
 * Shows a tapped item or prop and carries out a swap only after the window has left. OnOpen clears
 * the pending equipInfos and equipUseInfo, which are public so that they can be filled while the
 * window is open, and AfterExit takes them and applies the change. Without a pending item it just
 * closes.
 */
#include "equipment/details/choose_equip_window.h"

#include "engine/animation/animator.h"
#include "equipment/model/equip_tools.h"
#include "equipment/screen/equip_dialog.h"
#include "equipment/screen/equip_display.h"
#include "foundation/audio/sound_ids.h"
#include "playerdata/props/prop_info.h"
#include "progression/previews/model_show_manager.h"

namespace game {

REGISTER_COMPONENT(ChooseEquipWindow);

void ChooseEquipWindow::OnInit() {
    if (!dialog) {
        equipDialog = ChooseEquipDialog::CreateIn(*this);
        dialog = equipDialog->Object();
        animator = dialog->GetComponent<Animator>();
    }
    equipDialog->uiParent = this;
}

void ChooseEquipWindow::OnOpen(const Args& objs) {
    equipUseInfo = nullptr;
    equipInfos = nullptr;
    if (objs.Get<int>(0) != ChooseEquipDialog::kEquip) {
        return equipDialog->ShowWindow(objs.At(1).As<Shared<PropInfo>>(), objs.Get<bool>(2));
    }
    const auto item = objs.At(1).As<Shared<EquipInfos>>();
    equipDialog->ShowWindow(item, objs.At(2).As<Shared<EquipUseInfo>>(), objs.Get<bool>(3));
    // A jewel gets no buttons; a missing item, as when only worn equipment is shown, still gets
    // them.
    equipDialog->ShowButtons(!item || !item->IsJewel());
}

Task ChooseEquipWindow::ExitAnim(UIAnimCallBack animComplete, UICallBack callBack, Args objs) {
    ModelShowManager::Instance().HideAll();
    ModelShowManager::Instance().ShowPlayModel();
    co_await WindowShell::ExitAnim(animComplete, callBack, objs);
}

void ChooseEquipWindow::AfterExit() {
    // Both fields are emptied as they are taken, so one choice cannot be applied twice.
    const Shared<EquipInfos> item = std::exchange(equipInfos, nullptr);
    const Shared<EquipUseInfo> slot = std::exchange(equipUseInfo, nullptr);
    if (!item) return;
    EquipDisplay::PlaySound(sound::kEquip);
    // With an empty slot there is no old item, and iUseID stands in for the slot's id.
    EquipTools::ChangeEquipUse(slot ? slot->equipInfos : nullptr, item, item->equipType, slot ? slot->id : iUseID);
    if (const Ref<EquipDialog> page = EquipDialog::Instance()) page->AfterShow();
}

}  // namespace game
