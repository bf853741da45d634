/*
 * Runs the enhance screen, where a row of worn slots sits over the tabs of the chosen one. The
 * window receives the slot on opening and hands it to the dialog, which passes it to the knapsack
 * and highlights the matching cell. While it is open, Send delivers messages to OnMessage, whose
 * first value decides between switching slot and reloading the level tab. Closing goes through
 * Hide, which also refreshes the equipment page if there is one.
 */
#include "equipment/enhance/intensify_ui_window.h"

#include "engine/widgets/layout.h"
#include "equipment/screen/equip_dialog.h"
#include "equipment/screen/equip_display.h"
#include "equipment/screen/equip_item.h"
#include "foundation/audio/audio_manager.h"
#include "playerdata/account/user_data_manager.h"
#include "playerdata/rewards/item_manager.h"
#include "progression/previews/model_show_manager.h"
#include "progression/red_points/red_point_manager.h"
#include "screens/lobby/panel_title.h"
#include "ui/windows/ui_manager.h"
#include "ui/windows/ui_system_event.h"

namespace game {

REGISTER_COMPONENT(IntensifyDialog);
REGISTER_COMPONENT(IntensifyUIWindow);

namespace {

constexpr int kSlotEffectLayer = 2;
constexpr int kQualityWorthAReroll = 3;
constexpr int kCheapestReroll = 50;

}  // namespace

void IntensifyDialog::Awake() {
    equipItems = Object()->At("BackGround/UpContent")->GetComponentsInChildren<EquipItem>(Among::All);
    intensifyKnapsack = Object()->At<IntensifyKnapsack>("BackGround/DownContent");
    closeBtn = EquipDisplay::BindButton(this, "BackGround/Area/Title/CloseButton");
}

// Expects the slot at position 0, both on opening and after an upgrade. The knapsack turns to the
// slot before the cells are drawn, and the layout is rebuilt once both are filled.
void IntensifyDialog::AfterShow(const Args& objs) {
    const auto slot = objs.Get<Shared<EquipUseInfo>>(0);
    intensifyKnapsack->UpdateBtnUI(intensify_tab::kLevel, slot, false);
    UpdateItem(slot);
    Layouts::RebuildNow(Object());
}

void IntensifyDialog::UpdateItem(const Shared<EquipUseInfo>& slot) {
    for (const Ref<EquipItem>& cell : equipItems) {
        cell->UpdateData(kSlotEffectLayer);
        EquipItemEffect(slot, cell, false);
    }
}

// A slot matches by type and id together, since the type alone would not tell two slots of one
// kind apart. The cell may be null only when all is true.
void IntensifyDialog::EquipItemEffect(const Shared<EquipUseInfo>& slot, Ref<EquipItem> cell, bool all) {
    for (const Ref<EquipItem>& each : all ? equipItems : std::vector{cell}) {
        each->ShowEffect(each->_equipType == slot->allEquipType && each->id == slot->id);
    }
}

void IntensifyDialog::OnClickEquip(const Args& objs) {
    const int tab = objs.Get<int>(1);
    const auto slot = objs.Get<Shared<EquipUseInfo>>(2);
    // Position 0 of the message holds its key, so tab and slot follow at 1 and 2. A tab of 0 keeps
    // the one that is showing: with the star tab open, 0 becomes 2.
    intensifyKnapsack->UpdateBtnUI(tab == IntensifyUIWindow::kCurrentTab ? intensifyKnapsack->id : tab, slot, false);
    EquipItemEffect(slot, nullptr, true);
}

void IntensifyDialog::OnBtnClick(Ref<Button> btn) {
    PlayClick();
    if (btn != closeBtn) return;
    Hide();
    if (const Ref<EquipDialog> page = EquipDialog::Instance()) page->UpdateLoopListShow();
}

void IntensifyDialog::Hide() {
    if (const Ref<EquipDialog> page = EquipDialog::Instance()) page->AfterShow();
    intensifyKnapsack->HidePreview();
    UIManager::CloseUIWindow<IntensifyUIWindow>();
    ModelShowManager::Instance().Remove(intensifyKnapsack->showingModel);
}

// One item of sufficient quality is enough, and an empty slot counts as none. A quality 3 watch
// with 50 gems lights the dot; with 49 gems it goes out.
void IntensifyDialog::CheckChongZhuRedpoint() {
    bool wearsFineItem = false;
    for (const AllEquipType kind : {AllEquipType::Weapon, AllEquipType::Ornament, AllEquipType::Watches}) {
        const Shared<EquipUseInfo> slot = EquipTools::GetEquipUse(kind);
        wearsFineItem |= slot && slot->equipInfos->quality >= kQualityWorthAReroll;
    }
    RedPointManager::Instance().SetPoint(RedPointPath::IntensifyRecoin,
                                         wearsFineItem && Account().UserGem() >= kCheapestReroll);
}

// Returns the type of the first highlighted cell. With none highlighted it logs an error and falls
// back to Jewel.
AllEquipType IntensifyDialog::GetSelectEquip() const {
    for (const Ref<EquipItem>& cell : equipItems) {
        if (cell->IsHighlighted()) return cell->_equipType;
    }
    Log::Error("为什么没有选择装备?");
    return AllEquipType::Jewel;
}

bool IntensifyUIWindow::IsOpen() { return static_cast<bool>(UIManager::GetUI<IntensifyUIWindow>()); }

void IntensifyUIWindow::Send(const Args& message) {
    if (IsOpen()) UISystemEvent::Dispatch(UIManager::GetUI<IntensifyUIWindow>(), UIEvent::OnRefresh, message);
}

void IntensifyUIWindow::Describe(Fields& fields) {
    WindowShell::Describe(fields);
    fields("IntensifyDialog", IntensifyDialog);
    fields("panelTitle", panelTitle);
    fields("ItemsVerticalLayoutGroup", ItemsVerticalLayoutGroup);
    fields("objXunZhang", objXunZhang);
}

void IntensifyUIWindow::OnInit() {
    UISystemEvent::RegisterEvent(UIName(), UIEvent::OnRefresh, {this, &IntensifyUIWindow::OnMessage});
}

void IntensifyUIWindow::OnOpen(const Args& objs) {
    ItemManager::Instance().SetPanelTitle(panelTitle);
    // The slot is dereferenced at once, so the window must be opened with one that is not null.
    selectEquip = objs.Get<Shared<EquipUseInfo>>(0)->allEquipType;
    IntensifyDialog->AfterShow(objs);
}

void IntensifyUIWindow::OnClose() {
    ItemManager::Instance().SetPanelTitle(nullptr);
    WindowShell::OnClose();
    // Hides the preview here as well, so that it goes even if the window closes without passing
    // through Hide.
    IntensifyDialog->AfterHide();
}

void IntensifyUIWindow::OnMessage(Ref<UIWindowBase> window, const Args& message) {
    // The event carries its target window, so messages for another one are dropped, as are empty
    // ones, which have no key to read.
    if (window.Get() != this || message.Empty()) return;
    const std::string key = message.Get<std::string>(0);
    if (key == kSelectionItem) {
        IntensifyDialog->OnClickEquip(message);
        selectEquip = message.Get<Shared<EquipUseInfo>>(2)->allEquipType;
    } else if (key == kUpgrade) {
        // Passes on the slot alone, without the key, because AfterShow reads its slot from
        // position 0.
        IntensifyDialog->AfterShow({message.At(1)});
    }
}

}  // namespace game
