/*
 * Lets the player mark equipment in a bag list and trade it for gems. The isSelection flag of a
 * bag entry is the state that counts: taps set it through ResolveSelectionEquips, filters through
 * UpdateCondition, and both end in ResolveAward, which gathers the marked entries into
 * allSelection and has ShowYield work out gem. Resolve then spends those two members, so they must
 * be current when its button is tapped. Opening the window runs AfterShow, which asks for the
 * equipment tab and recomputes the yield.
 */
#include "equipment/decompose/resolve_dialog.h"

#include "engine/widgets/text.h"
#include "equipment/manager/equip_manager.h"
#include "equipment/model/list_search.h"
#include "equipment/screen/equip_dialog.h"
#include "equipment/screen/equip_display.h"
#include "equipment/screen/equip_texts.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/events/event_center.h"
#include "foundation/localisation/language_manager.h"
#include "playerdata/cells/prop_item_new.h"
#include "playerdata/rewards/item_manager.h"
#include "playerdata/rewards/item_tools.h"
#include "progression/achievements/achievent_config.h"
#include "progression/seven_days/activity_7_days_config.h"
#include "screens/lobby/panel_title.h"
#include "ui/lists/ui_loop_list.h"
#include "ui/windows/ui_manager.h"

namespace game {

REGISTER_COMPONENT(ResolveDropdown);
REGISTER_COMPONENT(ResolveDialog);
REGISTER_COMPONENT(ResolveUIWindow);

using namespace EquipDisplay;

namespace {

constexpr int kOff = 0;

/// Names the options and turns the filter off.
void Relabel(Dropdown& filter, std::string (*labelOf)(int)) {
    for (int option = 0; option < Count(filter.options); ++option) {
        filter.options.at(option) = option == kOff ? Localised(text::kNoFilter) : labelOf(option);
    }
    filter.SetValue(kOff);
    filter.RefreshCaption();
}

}  // namespace

void ResolveDropdown::OnItemCreated(Toggle& /*item*/, Text& label) {
    // The index starts at -1, so the first item raises it to 0 and keeps its colour, and the third
    // raises it to 2 and takes the colour of quality 2. Closing the list has to reset it, or the
    // next list would count on from there.
    if (++index > kOff) label.SetColor(EquipTools::GetTxtColor(index));
}

void ResolveDialog::Awake() {
    instance = this;
    knapsack = Object()->At<Knapsack>("BackGround/Content");
    panelTitle = Object()->At<PanelTitle>("BackGround/Title");
    quDropdown = Object()->At<Dropdown>("BackGround/ContentDown/QuDropdown");
    juDropdown = Object()->At<Dropdown>("BackGround/ContentDown/JuDropdown");
    closeBtn = BindButton(this, "BackGround/CloseButton");
    resolveBtn = BindButton(this, "BackGround/ContentDown/ResolveBtn");
    PropItems = Object()->At("BackGround/ContentDown/Content/Items")->GetComponentsInChildren<PropItem_New>(Among::All);
    for (const Ref<PropItem_New>& cell : PropItems) SetShown(cell, false);
    for (const Ref<Dropdown>& filter : {quDropdown, juDropdown}) {
        filter->onValueChanged += {this, [this](int) { UpdateCondition(); }};
    }
    // The knapsack is initialised before the filters are labelled, since labelling sets their
    // value and a change of value runs UpdateCondition, which walks the knapsack's entries.
    knapsack->Init();
    OnLanguageChanged();
    LanguageManager::Instance().OnLanguageTypeChange += {this, &ResolveDialog::OnLanguageChanged};
}

void ResolveDialog::OnDestroy() {
    LanguageManager::Instance().OnLanguageTypeChange -= {this, &ResolveDialog::OnLanguageChanged};
}

void ResolveDialog::OnLanguageChanged() {
    Relabel(*quDropdown,
            [](int quality) { return Localised(text::kUpToQuality, Localised(text::QualityName(quality))); });
    Relabel(*juDropdown, [](int tier) { return Localised(text::kUpToTier, tier); });
}

void ResolveDialog::AfterShow() {
    ItemManager::Instance().SetPanelTitle(panelTitle);
    if (const Ref<EquipDialog> page = EquipDialog::Instance()) page->isEquipShow = false;
    knapsack->UpdateBtnUI(Knapsack::kEquipmentTab);
    ResolveAward();
}

void ResolveDialog::AfterHide() {
    ItemManager::Instance().SetPanelTitle(nullptr);
    HideDropdown(true);
}

void ResolveDialog::Hide() {
    UIManager::CloseUIWindow<ResolveUIWindow>();
    if (const Ref<EquipDialog> page = EquipDialog::Instance()) page->AfterShow();
}

void ResolveDialog::HideDropdown(bool isShow) {
    for (const Ref<Dropdown>& filter : {quDropdown, juDropdown}) {
        SetShown(filter, isShow);
        if (!isShow) filter->SetValue(kOff);
    }
}

void ResolveDialog::ResolveSelectionEquips(const Shared<SelectionEquipInfos>& equip, bool isBool) {
    equip->isSelection = isBool;
    ResolveAward();
}

void ResolveDialog::UpdateCondition() {
    const int quality = quDropdown->Value();
    const int tier = juDropdown->Value();
    for (const Shared<SelectionEquipInfos>& entry : knapsack->all) {
        // This overwrites what was tapped by hand. With quality 3 and tier 0, equipment of quality
        // 2 is selected and that of quality 4 is not; entries that are not equipment never are.
        entry->isSelection = entry->isEquip && (quality != kOff || tier != kOff) &&
                             (quality == kOff || entry->info->quality <= quality) &&
                             (tier == kOff || entry->info->jurisdiction <= tier);
    }
    quDropdown->CaptionText()->SetColor(quality == kOff ? kWhite : EquipTools::GetTxtColor(quality));
    ResolveAward();
}

void ResolveDialog::ResolveAward() {
    // The list is rebuilt from the flags rather than patched, so deselecting an entry needs no
    // search.
    allSelection = EquipTools::AllWhere(knapsack->all, [](const auto& entry) { return entry->isSelection; });
    if (knapsack->id == Knapsack::kEquipmentTab) ShowYield();
    knapsack->uiloopList->UpdateDataItem();
}

void ResolveDialog::ShowYield() {
    EquipTools::GetDecompose(allSelection, gem);
    for (const Ref<PropItem_New>& cell : PropItems) SetShown(cell, false);
    if (gem > 0) ItemTools::SetAwardItemValue(PropItems.at(0), ItemType::Prop, ItemTools::BaoShi, gem);
    // With no gems to gain the button is hidden, so Resolve cannot be started from it for nothing.
    SetShown(resolveBtn, gem > 0);
}

void ResolveDialog::OnBtnClick(Ref<Button> btn) {
    PlayClick();
    if (btn == closeBtn) Hide();
    if (btn == resolveBtn && knapsack->id == Knapsack::kEquipmentTab) Resolve();
}

void ResolveDialog::Resolve() {
    // The events come first because they count allSelection, which the removal below empties.
    EventCenter::Broadcast(MyEventType::Achievement, achievement_chain::kDecompose, Count(allSelection), true, false);
    EventCenter::Broadcast(MyEventType::Activity7Days, seven_days_task::kDecompose, Count(allSelection), true, false);
    // One write, so that the items are never stored as gone without their gems.
    EquipManager::Instance().SaveOnceAfter([this] {
        // The exchange leaves the member empty before the removal runs, so the dialog no longer
        // holds on to equipment that is going.
        EquipTools::RemoveEquips(std::exchange(allSelection, {}));
        ItemTools::AddAward(ItemType::Prop, ItemTools::BaoShi, gem, "ResolveDialog", true);
    });
    // This recomputes gem from the bag's entries, so it has to follow the award, which still needs
    // the old amount.
    AfterShow();
    ItemTools::ShowPendingAwards();
}

void ResolveUIWindow::Describe(Fields& fields) {
    WindowShell::Describe(fields);
    fields("resolveDialog", resolveDialog);
}

void ResolveUIWindow::OnClose() {
    WindowShell::OnClose();
    resolveDialog->AfterHide();
}

}  // namespace game
