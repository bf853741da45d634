/*
 * Opens a view whose content is chosen by the first argument: equipment, a prop or a fashion.
 * OnInit builds the item dialog once, and OnOpen shows either it or the fashion frame, picks the
 * matching animator and clips, and passes the remaining arguments on. On leaving, AfterExit hides
 * the previewed models.
 */
#include "equipment/details/choose_equip_pop_up_window.h"

#include "engine/animation/animator.h"
#include "foundation/tables/content_manager.h"
#include "level/loading/loading_manager.h"
#include "playerdata/props/prop_info.h"
#include "playerdata/props/prop_info_config.h"
#include "progression/fashion/fashion.h"
#include "progression/fashion/fashion_config.h"
#include "progression/previews/model_show_manager.h"
#include "ui/windows/ui_manager.h"

namespace game {

REGISTER_COMPONENT(ChooseEquipPopUpWindow);

void ChooseEquipPopUpWindow::Describe(Fields& fields) {
    WindowShell::Describe(fields);
    fields("fashion", fashion);
    fields("fashionPopup", fashionPopup);
}

void ChooseEquipPopUpWindow::OnInit() {
    // The guard keeps a repeated OnInit from building a second dialog.
    if (!dialog) {
        equipDialog = ChooseEquipDialog::CreateIn(*this);
        dialog = equipDialog->Object();
    }
    equipDialog->uiParent = this;
}

void ChooseEquipPopUpWindow::OnOpen(const Args& objs) {
    const int mode = objs.Get<int>(0);
    fashionPopup->SetActive(mode == kFashion);
    dialog->SetActive(mode == ChooseEquipDialog::kEquip || mode == ChooseEquipDialog::kProp);

    // The dialog and the fashion frame have their own animators, so the choice is made anew on
    // each opening; a fashion plays FashionDialog_add and FashionDialog_end.
    animator = (mode == kFashion ? fashionPopup : dialog)->GetComponent<Animator>();
    const std::string clips = mode == kFashion ? "FashionDialog" : "ChooseEquipDialog";
    enterStep = AnimStep::Clip(clips + "_add");
    exitStep = AnimStep::Clip(clips + "_end");

    if (mode == ChooseEquipDialog::kEquip) {
        equipDialog->ShowWindow(objs.Get<Shared<EquipInfos>>(1), objs.Get<Shared<EquipUseInfo>>(2), objs.Get<bool>(3));
    } else if (mode == ChooseEquipDialog::kProp) {
        equipDialog->ShowWindow(objs.Get<Shared<PropInfo>>(1), objs.Get<bool>(2));
    } else if (mode == kFashion) {
        fashion->UpdateUI(objs.Get<Shared<FashionConfig>>(1));
    }
    // This comes after the cards are filled, so that whatever filling did to the buttons, none are
    // left showing here.
    equipDialog->ShowButtons(false);
}

void ChooseEquipPopUpWindow::OnClickClose() {
    if (UIManager::GetIsExits(this)) WindowShell::OnClickClose();
}

void ChooseEquipPopUpWindow::AfterExit() {
    ModelShowManager::Instance().HideAll();
    if (LoadingManager::Instance().curScene != SceneType::GameScene) ModelShowManager::Instance().ShowPlayModel();
}

int ChooseEquipPopUpWindow::GetPropIDByName(const std::string& name) {
    const Shared<PropInfoConfig> row = ContentManager::Instance().DicPropInfoConfig.ValueOr(name);
    return row ? row->propID : std::numeric_limits<int>::min();
}

}  // namespace game
