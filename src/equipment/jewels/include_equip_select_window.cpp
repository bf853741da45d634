/*
 * Lets the player pick a jewel for one socket of an item. Opening the picker reads the socket and
 * the item's kind, groups the fitting jewels by index and fills one row per group. A row keeps its
 * jewel and a callback; a click hands the jewel to the window's Inlay, which closes the picker,
 * replaces the socket's content and refreshes the enhance screen.
 */
#include "equipment/jewels/include_equip_select_window.h"

#include "engine/widgets/text.h"
#include "equipment/enhance/intensify_knapsack.h"
#include "equipment/model/equip_tools.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/localisation/language_manager.h"
#include "playerdata/cells/settle_accounts_item.h"
#include "ui/windows/ui_manager.h"

namespace game {

REGISTER_COMPONENT(SelectJewelItem);
REGISTER_COMPONENT(IncludeEquipSelectWindow);

using namespace EquipDisplay;

void SelectJewelItem::Describe(Fields& fields) {
    fields("settleAccountsItem", settleAccountsItem);
    fields("textName", textName);
    fields("textProperty", textProperty);
    fields.Method("OnIncludeClickCB", this, &SelectJewelItem::OnIncludeClickCB);
}

void SelectJewelItem::Show(const Shared<EquipInfos>& jewel, Choose choose, int num) {
    funClick = std::move(choose);
    equipInfos = jewel;
    textName->SetText(Localised(jewel->name));
    textProperty->SetText(JewelBonus(jewel));
    settleAccountsItem->Init();
    settleAccountsItem->ShowCombinJewel(jewel, num, false, 0, nullptr, nullptr);
}

void SelectJewelItem::OnIncludeClickCB() {
    PlayClick();
    funClick(equipInfos);
    // Runs after `funClick`, so the inlay has been carried out by the time the achievement is
    // handled.
    EquipTools::AchievementInlay();
}

void IncludeEquipSelectWindow::Describe(Fields& fields) {
    UIWindowBase::Describe(fields);
    fields("objItem", objItem);
}

void IncludeEquipSelectWindow::OnOpen(const Args& objs) {
    iSlotIndex = objs.Get<int>(0);
    equipTypeSelect = objs.Get<AllEquipType>(1);
    Log::Info(Format("IncludeEquipSelectWindow:: equip:{0}, slot:{1}", equipTypeSelect, iSlotIndex));
    // The pattern itself stays hidden; the rows are switched on one by one below.
    objItem->SetActive(false);

    EquipList fitting = EquipTools::GetEquipsByTypeAndIncludeWhere(AllEquipType::Jewel, equipTypeSelect);
    SortByTier(fitting, std::greater());
    dicJewel = GroupByIndex(fitting);
    PrepareRows(listJewel, objItem, dicJewel.Size());
    int next = 0;
    for (const auto& [index, group] : dicJewel) {
        const Ref<SceneObject> row = listJewel.at(next++);
        row->SetActive(true);
        // The front jewel stands for its whole group: five jewels with one index give one row with
        // `num` 5.
        row->GetComponent<SelectJewelItem>()->Show(group.front(), {this, &IncludeEquipSelectWindow::Inlay},
                                                   Count(group));
    }
}

void IncludeEquipSelectWindow::Inlay(Shared<EquipInfos> jewel) {
    UIManager::CloseUIWindow<IncludeEquipSelectWindow>();
    // Null for an empty socket; the call below then gets a null old jewel.
    const auto socket = EquipTools::GetEquipUseInfosByEquipTypeAndIncludeWhereAndSlot(
        AllEquipType::Jewel, equipTypeSelect, EquipUseInfo::kSlotId, iSlotIndex);
    EquipTools::ChangeEquipUseJewel(socket ? socket->equipInfos : nullptr, jewel, equipTypeSelect, iSlotIndex);
    IntensifyKnapsack::RefreshSockets();
}

}  // namespace game
