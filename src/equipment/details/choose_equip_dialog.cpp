/*
 * Fills one or two item cards inside a window that owns them. The owner calls CreateIn, sets
 * uiParent and then picks a ShowWindow overload for equipment or for a prop; jewels among the
 * equipment are diverted to ShowJewel. Each path first settles which cards are visible, then fills
 * them and ends by rebuilding the layout. Closing goes through uiParent, so the dialog does not
 * close itself.
 */
#include "equipment/details/choose_equip_dialog.h"

#include "engine/widgets/layout.h"
#include "engine/widgets/text.h"
#include "equipment/details/equip_choose_panel_item.h"
#include "equipment/screen/equip_display.h"
#include "foundation/assets/res_mgr.h"
#include "foundation/audio/audio_manager.h"
#include "ui/windows/ui_manager.h"

namespace game {

REGISTER_COMPONENT(ChooseEquipDialog);

using namespace EquipDisplay;

Ref<ChooseEquipDialog> ChooseEquipDialog::CreateIn(const UIWindowBase& window) {
    const Ref<SceneObject> original = ResMgr::LoadAsset<SceneObject>("UI/ChooseEquipWindow_P/ChooseEquipDialog");
    const Ref<SceneObject> copy = Instantiate(original, window.m_uiRoot);
    copy->SetName(original->Name());
    return copy->GetComponent<ChooseEquipDialog>();
}

void ChooseEquipDialog::Describe(Fields& fields) {
    fields("objsDownLeftBT", objsDownLeftBT);
    fields.Method("OnClickOutside", this, &ChooseEquipDialog::OnClickOutside);
}

void ChooseEquipDialog::Awake() {
    equipsTrf = Object()->At("BackGround/Content");
    HorizontalLayoutGroup = equipsTrf->GetComponent<HorizontalLayout>();
    equipChoosePanelItem1 = equipsTrf->At<EquipChoosePanelItem>("Item1");
    equipChoosePanelItem2 = equipsTrf->At<EquipChoosePanelItem>("Item2");
    closeBtn = BindButton(this, "BackGround/CloseButton");
    equipChoosePanelItem1->Init();
    equipChoosePanelItem2->Init();
}

void ChooseEquipDialog::ShowWindow(const Shared<EquipInfos>& item, const Shared<EquipUseInfo>& worn, bool isUse) {
    if ((item && item->IsJewel()) || (worn && worn->equipInfos->IsJewel())) return ShowJewel(item, false);

    // Two cards appear only when something is worn and the caller did not ask for the worn item
    // alone.
    const bool compares = worn && !isUse;
    ShowPanels(compares);
    // The writes land in the item that was passed in, not in a copy, so other holders of it see
    // the slot's level and star too.
    if (item && worn) {
        // Level and star belong to the slot, so the item is shown as it would be there.
        item->level = worn->level();
        item->starLevel = worn->Star();
    }
    // When comparing, the first card gets true and the second false, which puts the worn item
    // first. With nothing worn and isUse false, the first card gets the item and false, and the
    // second stays hidden.
    equipChoosePanelItem1->UpdateUI(isUse ? nullptr : item, worn, isUse || compares);
    if (compares) equipChoosePanelItem2->UpdateUI(item, worn, false);
    AfterShow();
}

void ChooseEquipDialog::ShowWindow(const Shared<PropInfo>& prop, bool isShow) {
    ShowPanels(false);
    equipChoosePanelItem1->UpdateUI(prop, isShow);
    FinishStack();
}

void ChooseEquipDialog::ShowJewel(const Shared<EquipInfos>& jewel, bool isShow) {
    ShowPanels(false);
    equipChoosePanelItem1->UpdateUIJewel(jewel, isShow);
    FinishStack();
}

void ChooseEquipDialog::ShowPanels(bool both) {
    equipsTrf->SetLocalScale(Vec3(1));
    SetShown(equipChoosePanelItem1, true);
    SetShown(equipChoosePanelItem2, both);
}

/// Only what can be used says how many are owned.
void ChooseEquipDialog::FinishStack() {
    if (!objsDownLeftBT.at(0)->IsActive()) equipChoosePanelItem1->titleLevelText->SetText("");
    AfterShow();
}

void ChooseEquipDialog::ShowButtons(bool shown) {
    for (const Ref<SceneObject>& buttons : objsDownLeftBT) buttons->SetActive(shown);
}

// The number of cards and their texts may have changed, so the row is laid out again at once.
void ChooseEquipDialog::AfterShow() { Layouts::RebuildNow(HorizontalLayoutGroup->Object()); }

void ChooseEquipDialog::OnBtnClick(Ref<Button> btn) {
    PlayClick();
    if (btn == closeBtn && UIManager::GetIsExits(uiParent)) uiParent->OnClickClose();
}

}  // namespace game
