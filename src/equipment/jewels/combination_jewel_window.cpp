/*
 * Merges three equal jewels into the one that their config names as next, for a price in diamonds.
 * OnOpen lists the unworn jewels by config index, and ItemClickCB takes a group, fills the input
 * slots and previews the result. OnCombinClickCB pays, swaps the jewels at once and starts the
 * animation; a timer then calls FinishMerge, which reports the result and starts over through
 * OnOpen. The selection and result fields link these steps, and bIsCombining blocks selecting and
 * closing until the animation is over.
 */
#include "equipment/jewels/combination_jewel_window.h"

#include "engine/animation/tween.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text.h"
#include "equipment/jewels/jewel_item.h"
#include "equipment/manager/equip_manager.h"
#include "equipment/model/equip_tools.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/sound_ids.h"
#include "foundation/events/event_center.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/localisation/text_keys.h"
#include "foundation/tasks/coroutine_manager.h"
#include "playerdata/account/user_data_manager.h"
#include "playerdata/cells/settle_accounts_item.h"
#include "playerdata/rewards/item_tools.h"
#include "progression/seven_days/activity_7_days_config.h"
#include "progression/seven_days/activity_7_days_data.h"
#include "screens/popups/message_window.h"
#include "ui/effects/ui_effect_manager.h"
#include "ui/windows/ui_manager.h"

namespace game {

REGISTER_COMPONENT(CombinationJewelWindow);

using namespace EquipDisplay;

namespace {

constexpr int kJewelsPerMerge = 3;
constexpr int kEmptyFrameQuality = 2;
constexpr float kToastSeconds = 0.5f;

// The merge, in seconds
constexpr float kNewJewelShake = 0.5f;
// The inputs' shake and their delayed flight end together, as 0.35 + 0.4 = 0.75. The result's
// shake ends at 0.25 + 0.7 = 0.95 and the flash at 1, so all of it is over before FinishMerge
// resets the icons at 1.325.
constexpr float kInputShake = 0.75f;
constexpr float kInputDelay = 0.35f;
constexpr float kInputFlight = 0.4f;
constexpr float kResultDelay = 0.25f;
constexpr float kResultShake = 0.7f;
constexpr float kEffectSeconds = 1;
constexpr float kMergeSeconds = 1.325f;
constexpr float kEffectScale = 100;

Ref<SceneObject> IconOf(Ref<JewelItem> slot) { return slot->Object()->At("ImageIcon"); }

// Clears the jewel but still draws a frame, in the colour of the given quality.
void Empty(Ref<JewelItem> slot, int quality) {
    slot->Init(nullptr, JewelItem::EMState::Static, 0);
    slot->SetInfo(quality, nullptr, nullptr);
}

void Fill(Ref<JewelItem> slot, const Shared<EquipInfos>& jewel) {
    slot->SetInfo(jewel->quality, EquipTools::GetEquipUIAsset(jewel).icon, jewel);
}

// Takes the place of ItemClickCB for jewels that have no next config, so it has the same
// parameters and ignores them.
void SayTopGrade(Shared<EquipInfos>, int, Ref<SceneObject>) {
    UIManager::OpenUIWindow<MessageWindow>({MessageDialog::kToast, text::kJewelAtTopGrade, kToastSeconds});
}

}  // namespace

void CombinationJewelWindow::Describe(Fields& fields) {
    WindowShell::Describe(fields);
    fields("objCombinBT", objCombinBT);
    fields("txt_price", txt_price);
    fields("objJewel", objJewel);
    fields("textEquipName", textEquipName);
    fields("textProperty", textProperty);
    fields("arrCombin", arrCombin);
    fields("objCombinResult", objCombinResult);
    fields("price", price);
    fields.Method("OnCombinClickCB", this, &CombinationJewelWindow::OnCombinClickCB);
}

void CombinationJewelWindow::OnOpen() {
    textEquipName->SetText("");
    textProperty->SetText("");
    equipInfosCombination = nullptr;
    objSelectJewel = nullptr;
    objJewel->SetActive(false);
    EmptySlots();
    // Has to run while equipInfosCombinationResult still holds the last merge, because ShowGroup
    // shakes the cell of that jewel. Clearing the result earlier would lose the shake.
    ListJewels();
    objCombinBT->SetActive(false);
    equipInfosCombinationResult = nullptr;
    bIsCombining = false;
}

void CombinationJewelWindow::OnClickClose() {
    // The timer still has to restore the icons and report the merge, so the window stays until
    // then.
    if (!bIsCombining) WindowShell::OnClickClose();
}

void CombinationJewelWindow::EmptySlots() {
    for (const Ref<JewelItem>& slot : arrCombin) {
        IconOf(slot)->SetLocalScale(Vec3(1));
        Empty(slot, kEmptyFrameQuality);
    }
    Empty(objCombinResult, kEmptyFrameQuality);
}

void CombinationJewelWindow::ListJewels() {
    EquipList jewels = EquipTools::GetEquipsByType(AllEquipType::Jewel);
    SortByTier(jewels, std::less());
    // Worn jewels are left out, so a merge cannot use them up and the counts show only what is
    // free.
    std::erase_if(jewels, [](const auto& jewel) { return jewel->isUse; });
    dicJewel = GroupByIndex(jewels);
    PrepareRows(listJewel, objJewel, dicJewel.Size());
    int next = 0;
    for (const auto& [index, group] : dicJewel) ShowGroup(listJewel.at(next++), group);
    Layouts::RebuildNow(objJewel->Parent());
}

void CombinationJewelWindow::ShowGroup(Ref<SceneObject> cell, const EquipList& group) {
    const Shared<EquipInfos>& jewel = group.front();
    cell->SetActive(true);
    const auto view = cell->GetComponent<SettleAccountsItem>();
    view->Init(objJewel->Parent(), 1);
    // True only in the listing that follows a merge; on a first opening there is no result and
    // nothing shakes.
    if (equipInfosCombinationResult && equipInfosCombinationResult->strConfigIndex() == jewel->strConfigIndex()) {
        Tweens::ShakeRotation(cell->At("icon"), kNewJewelShake);
    }
    if (jewel->strNextConfigIndex().empty()) {
        view->ShowCombinJewel(jewel, Count(group), true, 0, SayTopGrade, nullptr);
    } else {
        view->ShowCombinJewel(jewel, Count(group), true, 0, {this, &CombinationJewelWindow::ItemClickCB}, cell);
    }
}

// Selects a group and shows what a merge would leave. With 5 jewels all three slots fill, the cell
// counts 2 and the button appears; with 2 jewels the third slot stays an empty frame, the cell
// counts 0 and the button is hidden.
void CombinationJewelWindow::ItemClickCB(Shared<EquipInfos> jewel, int count, Ref<SceneObject> cell) {
    if (bIsCombining) return;
    PlayClick();
    // Must come before the fields change, since Deselect uses them to find the previous cell and
    // its group.
    if (equipInfosCombination) Deselect();
    equipInfosCombination = jewel;
    objSelectJewel = cell;

    const auto view = cell->GetComponent<SettleAccountsItem>();
    view->objSelect->SetActive(true);
    for (int index = 0; index < Count(arrCombin); ++index) {
        index < count ? Fill(arrCombin.at(index), jewel) : Empty(arrCombin.at(index), jewel->quality);
    }
    if (!jewel->strNextConfigIndex().empty()) ShowResult(jewel->strNextConfigIndex());
    view->SetNum(std::max(count - kJewelsPerMerge, 0));
    objCombinBT->SetActive(count >= kJewelsPerMerge);
    // This label is also the source of the charge, which OnCombinClickCB parses back out of it, so
    // it has to begin with the plain number. A jurisdiction of 3 costs three times the base price.
    txt_price->SetText(Format("{0} ", jewel->jurisdiction * price));
}

void CombinationJewelWindow::Deselect() {
    objSelectJewel->SetActive(true);
    const auto view = objSelectJewel->GetComponent<SettleAccountsItem>();
    view->objSelect->SetActive(false);
    // ItemClickCB had lowered the number by the jewels laid into the slots; the group's size in
    // dicJewel restores it.
    view->SetNum(Count(dicJewel.At(equipInfosCombination->strConfigIndex())));
}

// Builds the next jewel from its config row for display only. The player gets nothing until
// Exchange awards a jewel by the same index.
void CombinationJewelWindow::ShowResult(const std::string& index) {
    const Shared<EquipTxt> row = EquipManager::Instance().GetConfigByIndex(index);
    const auto result = MakeShared<EquipInfos>(subclass::kJewel, AllEquipType::Jewel, row->iQuality, row->iJurisdiction,
                                               EquipLines{}, index);
    equipInfosCombinationResult = result;
    textEquipName->SetText(Localised(result->name));
    textProperty->SetText(JewelBonus(result));
    Log::Info("CombinationJewelWindow:: k:" + index + ", name:" + result->name);
    Fill(objCombinResult, result);
}

void CombinationJewelWindow::OnCombinClickCB() {
    // If the payment fails, nothing has changed yet and the selection stays as it was.
    if (!Account().UseDiamond(ParseInt(txt_price->GetText()), UseDiamondTo::HeCheng, true)) return;
    // Hidden right after the payment, so that a second click during the animation cannot pay
    // again.
    objCombinBT->SetActive(false);
    bIsCombining = true;
    // The jewels change hands with the payment, so that no save in the meantime keeps one without the other.
    Exchange();
    PlayMerge();
    PlaySound(sound::kCombine);
    CoroutineManager::WaitForSeconds(kMergeSeconds, {this, &CombinationJewelWindow::FinishMerge});
}

void CombinationJewelWindow::PlayMerge() {
    const Ref<SceneObject> result = objCombinResult->Object();
    EffectPlayInfo flash;
    flash.Name = "FX_ui_baoshironghe";
    flash.Duration = kEffectSeconds;
    // A local position fits here because the effect is placed under the result's own parent. The
    // icons below sit under different parents and fly to the world position instead.
    flash.Position = result->LocalPosition();
    flash.ScaleAdd = Vec3(kEffectScale);
    UIEffectManager::Instance().GetEffect(flash, result->Parent());

    for (const Ref<JewelItem>& slot : arrCombin) {
        const Ref<SceneObject> icon = IconOf(slot);
        Tweens::ShakeRotation(icon, kInputShake);
        // Each icon disappears as it arrives. The callback holds its own copy of the reference, as
        // it runs long after the loop has ended.
        Tweens::Move(icon, result->Position(), kInputFlight).SetDelay(kInputDelay).OnComplete({this, [icon] {
                                                                                                   icon->SetActive(
                                                                                                       false);
                                                                                               }});
    }
    Tweens::ShakeRotation(IconOf(objCombinResult), kResultShake).SetDelay(kResultDelay);
}

void CombinationJewelWindow::FinishMerge() {
    // Undoes the flight, which left the icons hidden and on top of the result; the next selection
    // needs them back in their slots.
    for (const Ref<JewelItem>& slot : arrCombin) {
        IconOf(slot)->SetActive(true);
        IconOf(slot)->SetLocalPosition(Vec3(0));
    }
    ItemTools::ShowPendingAwards();
    // Comes before OnOpen, which clears the result that the report reads.
    ReportResult();
    OnOpen();
}

void CombinationJewelWindow::Exchange() {
    EquipManager& manager = EquipManager::Instance();
    // A copy of the group, so the indexes 0 to 2 hold while jewels are deleted. The button shows
    // only from three jewels on, which guarantees that they exist.
    const EquipList group = dicJewel.At(equipInfosCombination->strConfigIndex());
    manager.SaveOnceAfter([&] {
        for (int index = 0; index < kJewelsPerMerge; ++index) manager.DelEquip(group.at(index), false);
        ItemTools::AddAward(ItemType::Jewel, equipInfosCombinationResult->strConfigIndex(), 1, "UnKnow", true);
    });
}

// The task number is the base plus the jurisdiction of the new jewel, so a result of jurisdiction
// 4 counts for base + 4. Nothing is sent once the event has ended or if that sum is not a jewel
// task.
void CombinationJewelWindow::ReportResult() const {
    if (Account().Activity7DaysData->m_IsActivity7DaysEnd) return;
    const int task = seven_days_task::kCombinedJewels + equipInfosCombinationResult->jurisdiction;
    if (seven_days_task::IsJewelTask(task)) EventCenter::Broadcast(MyEventType::Activity7Days, task, 1, true, false);
}

}  // namespace game
