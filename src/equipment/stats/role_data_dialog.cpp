/*
 * Fills a window with the hero's power and two lists of attributes. Opening the window runs
 * `AfterShow`, which fetches the equipment lines once, gives them whole to one list and passes
 * them through `GetBaseDataItem` for the other. Each list then looks up its rows by id. The links
 * used here are made in `Awake`, which must have run on the dialog and on both lists first.
 */
#include "equipment/stats/role_data_dialog.h"

#include "engine/widgets/layout.h"
#include "engine/widgets/text.h"
#include "equipment/manager/equip_manager.h"
#include "equipment/model/equip_tools.h"
#include "equipment/model/list_search.h"
#include "equipment/screen/equip_display.h"
#include "foundation/audio/audio_manager.h"
#include "ui/windows/ui_manager.h"

namespace game {

REGISTER_COMPONENT(RoleDataItem);
REGISTER_COMPONENT(RoleEquipItem);
REGISTER_COMPONENT(RoleDataDialog);
REGISTER_COMPONENT(RoleDataUIWindow);

void RoleDataItem::Awake() {
    contents = Object()->At("Content");
    // Rows and children are paired by position, so "Content" needs at least as many children as
    // `roleItems` has rows, in the same order.
    for (int row = 0; row < Count(roleItems); ++row) {
        roleItems.at(row).dataItem = contents->Child(row)->GetComponent<DataItem>();
    }
}

void RoleDataItem::UpdateData(const EquipLines& dataItems, bool isFloat) {
    for (const RoleItem& row : roleItems) {
        const auto line = EquipTools::FirstWhere(dataItems, [&row](const auto& each) { return each->Id() == row.id; });
        row.dataItem->SetData(row, line, isFloat || row.id == attribute::kAtkSpeed);
    }
}

void RoleDataDialog::Awake() {
    _capability = Object()->At<Text>("BackGround/BG/capability/Text");
    _backBtn = EquipDisplay::BindButton(this, "BackGround/BackBtn");
    baseData = Object()->At<RoleDataItem>("BackGround/BG/Content/BaseData");
    dataInfo = Object()->At<RoleDataItem>("BackGround/BG/Content/DataInfo");
}

void RoleDataDialog::AfterShow() {
    EquipLines lines = EquipManager::Instance().GetUseAllInfo();
    dataInfo->UpdateData(lines, true);
    _capability->SetText(ToText(RoundToInt(EquipManager::Instance().AllPower())));
    baseData->UpdateData(EquipTools::GetBaseDataItem(lines), false);
    // This comes last because the new texts can change the sizes that the layout works from.
    Layouts::RebuildNow(Object());
}

void RoleDataDialog::OnBtnClick(Ref<Button> btn) {
    PlayClick();
    if (btn == _backBtn) UIManager::CloseUIWindow<RoleDataUIWindow>();
}

void RoleDataUIWindow::Describe(Fields& fields) {
    WindowShell::Describe(fields);
    fields("RoleDataDialog", RoleDataDialog);
}

}  // namespace game
