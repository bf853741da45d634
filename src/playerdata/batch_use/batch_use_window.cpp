/*
 * Lets the player pick a number of one prop and then uses that many. The window hands its opening
 * arguments to the dialog's Show, which keeps the shared prop and starts the choice at 1. The
 * buttons bound in Awake all arrive at OnBtnClick, which changes selectionNumber, closes the
 * window or calls Use.
 */
#include "playerdata/batch_use/batch_use_window.h"

#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "equipment/model/equip_tools.h"
#include "equipment/screen/equip_dialog.h"
#include "foundation/tables/content_help.h"
#include "playerdata/account/user_data_manager.h"
#include "playerdata/cells/prop_item_new.h"
#include "playerdata/props/prop_info_config.h"
#include "ui/windows/ui_manager.h"

namespace game {

REGISTER_COMPONENT(BatchUseDialog);
REGISTER_COMPONENT(BatchUseWindow);

void BatchUseWindow::Describe(Fields& fields) {
    WindowShell::Describe(fields);
    // OnOpen calls straight through this reference, so it must be filled before the window opens.
    fields("useDialog", useDialog);
}

void BatchUseDialog::Awake() {
    accountsItem = Object()->At<PropItem_New>("BackGround/Content/PropItem_New");
    _numText = Object()->At<Text>("BackGround/Content/Selection/numText");
    _nameText = Object()->At<Text>("BackGround/Content/nameText");
    _leftBtn = BindButton("BackGround/Content/Selection/leftBtn");
    _rightBtn = BindButton("BackGround/Content/Selection/rightBtn");
    _maxBtn = BindButton("BackGround/Content/Selection/maxBtn");
    _breakBtn = BindButton("BackGround/breakBtn");
    _useBtn = BindButton("BackGround/Content/useBtn");
}

Ref<Button> BatchUseDialog::BindButton(std::string_view path) {
    const Ref<Button> button = Object()->At<Button>(path);
    // The lambda captures the button itself, so that OnBtnClick can tell the senders apart by
    // comparing references.
    button->onClick += {this, [this, button] { OnBtnClick(button); }};
    return button;
}

void BatchUseDialog::Show(const Args& pars) {
    propInfo = pars.At(0).As<Shared<PropInfo>>();
    propInfoConfig = ContentHelp::FindDicPropInfoConfig(propInfo->propType);
    Select(1);
    ShowName();
    // The cell shows the whole stock held, while _numText shows the number chosen.
    accountsItem->InitItemData({.itemsType = ItemType::Prop,
                                .itemName = propInfo->propType,
                                .NumOrLevel = ToText(propInfo->Number),
                                .levelOrNum_txt = "0"});
}

void BatchUseDialog::ShowName() {
    _nameText->SetText(propInfoConfig->LocalisedName());
    _nameText->SetColor(EquipTools::GetTxtColor(propInfoConfig->level));
}

// Changes to the choice go through here, so that the number and its text stay in step.
void BatchUseDialog::Select(int number) {
    selectionNumber = number;
    UpdateSelectionNum();
}

void BatchUseDialog::UpdateSelectionNum() { _numText->SetText(ToText(selectionNumber)); }

void BatchUseDialog::OnBtnClick(Ref<Button> btn) {
    // The arrows stop at 1 and at the number held: with 3 in stock the choice runs from 1 to 3,
    // and with 1 neither arrow moves it.
    if (btn == _leftBtn && selectionNumber > 1) Select(selectionNumber - 1);
    if (btn == _rightBtn && selectionNumber < propInfo->Number) Select(selectionNumber + 1);
    if (btn == _maxBtn) Select(propInfo->Number);
    if (btn == _breakBtn) UIManager::CloseUIWindow<BatchUseWindow>();
    if (btn == _useBtn) Use();
}

void BatchUseDialog::Use() {
    UIManager::CloseUIWindow<BatchUseWindow>();
    // Both calls get the same prop and number, so the worth granted is reckoned on the number
    // used.
    Props().UseProp(propInfo, selectionNumber);
    UserPropInfo::GrantWorth(propInfo, selectionNumber);
    // The equipment screen may not exist, and is refreshed only if it does.
    if (const Ref<EquipDialog> screen = EquipDialog::Instance()) screen->UpdateBtn();
}

}  // namespace game
