/*
 * Shows one task of the seven-day event as a row and handles its button. Init looks up the task
 * and its record entry by key and chooses the state, which SetButtonState turns into the visible
 * button and OnClcikCliam later reads to decide between going and claiming. Claim stores the
 * claim, tells the window above and grants the rewards. GoTo is a coroutine that leaves the window
 * for the place where the task is advanced.
 */
#include "progression/seven_days/items_plane_7days.h"

#include <optional>

#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "equipment/enhance/intensify_knapsack.h"
#include "equipment/enhance/intensify_tab.h"
#include "equipment/enhance/intensify_ui_window.h"
#include "equipment/model/equip_tools.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/events/event_center.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/tables/content_help.h"
#include "playerdata/account/user_data_manager.h"
#include "playerdata/cells/prop_item_new.h"
#include "playerdata/rewards/item_manager.h"
#include "progression/events/event_texts.h"
#include "progression/seven_days/activity_7_days_config.h"
#include "progression/seven_days/activity_7_days_window.h"
#include "progression/unlocks/unlock_manager.h"
#include "screens/lobby/universal_dialog.h"
#include "ui/windows/ui_manager.h"

namespace game {

REGISTER_COMPONENT(ItemsPlane7days);

namespace {

/// Where a task is advanced.
struct Destination {
    std::string unlockKey = {};
    int page = 0;  ///< Of the lobby; 0 for a task that playing on fulfils.
    std::string window = {};
    int enhanceTab = 0;
};

std::optional<Destination> DestinationOf(int taskType) {
    using namespace seven_days_task;
    using lobby_page::kEquipment;
    // The jewel types form a range, 23 to 26, and are tested before the switch, which has no case
    // for them.
    if (IsJewelTask(taskType)) return Destination{unlock::kCombineJewels, kEquipment, "CombinationJewelWindow"};
    switch (taskType) {
        case kNormalChapter:
        case kAccountLevel:
        case kLoginDays:
        case kHardChapter: return Destination{};
        case kOutfitTier: return Destination{.page = kEquipment};
        case kOutfitLevel: return Destination{.page = kEquipment, .enhanceTab = intensify_tab::kLevel};
        case kOutfitStars: return Destination{unlock::kStars, kEquipment, {}, intensify_tab::kStar};
        case kRerolls: return Destination{unlock::kReroll, kEquipment, {}, intensify_tab::kReroll};
        case kOutfitJewels: return Destination{unlock::kInlay, kEquipment, {}, intensify_tab::kFuse};
        case kDecompose: return Destination{unlock::kDecompose, kEquipment, "ResolveUIWindow"};
        case kAwakening: return Destination{unlock::kAbilityRealm, kEquipment, "BizarrerieAbilityUIWindow"};
        case kTalents: return Destination{unlock::kTalents, lobby_page::kTalents};
        case kFashion:
        case kPurchases:
        case kDiamondsSpent:
        case kChests: return Destination{unlock::kStore, lobby_page::kStore};
        // A type without a place makes GoTo stop with the window still open, while Destination{}
        // closes it and shows a tip.
        default: return std::nullopt;
    }
}

void EnhanceWeapon(int tab) {
    const auto window = UIManager::OpenUIWindow<IntensifyUIWindow>({EquipTools::GetEquipUse(AllEquipType::Weapon)});
    // The level tab needs no switch after opening.
    if (tab != intensify_tab::kLevel) window->IntensifyDialog->intensifyKnapsack->UpdateBtnUI(tab, nullptr, false);
}

}  // namespace

void ItemsPlane7days::Describe(Fields& fields) {
    fields("txt_info", txt_info);
    fields("items_new", items_new);
    fields("btn_get", btn_get);
    fields("btn_done", btn_done);
    fields("btn_unlock", btn_unlock);
    fields("btn_goto", btn_goto);
    fields.Method("OnClcikCliam", this, &ItemsPlane7days::OnClcikCliam);
}

void ItemsPlane7days::Init(const std::string& key) {
    const Activity7DaysData& record = *Account().Activity7DaysData;
    const Shared<Activity7DaysConfig> task = ContentHelp::FinDicActivity7DaysConfig(key);
    m_Key = key;
    // The entry is shared with the record, so Claim later changes the saved one.
    ActivityClaimDatas = record.GetActivityClaimData(key);
    task->Rewards().Show(items_new);
    txt_info->SetText(task->Caption(ActivityClaimDatas->AttainNum()));

    // A future day outranks the rest: on day 2, a fulfilled task of day 3 is still Unlock. IsGet
    // is tested before IsMay, since a claimed task was fulfilled too.
    if (task->days > record.Activity7DaysGameDays()) return SetButtonState(BtnState::Unlock);
    if (ActivityClaimDatas->IsGet()) return SetButtonState(BtnState::Done);
    SetButtonState(ActivityClaimDatas->IsMay() ? BtnState::CanCliam : BtnState::GoTo);
}

void ItemsPlane7days::SetButtonState(BtnState state) {
    // Also the key by which the window sorts its rows.
    m_BtnState = state;
    btn_done->Object()->SetActive(state == BtnState::Done);
    btn_goto->Object()->SetActive(state == BtnState::GoTo);
    btn_get->Object()->SetActive(state == BtnState::CanCliam);
    btn_unlock->Object()->SetActive(state == BtnState::Unlock);
}

void ItemsPlane7days::OnClcikCliam() {
    PlayClick();
    // A click in the states Done and Unlock does no more than PlayClick.
    if (m_BtnState == BtnState::GoTo) StartTask(GoTo());
    if (m_BtnState == BtnState::CanCliam) Claim();
}

void ItemsPlane7days::Claim() {
    // The claim and its points are stored first: granting equipment or a fashion writes the save at once.
    ActivityClaimDatas->SetIsGet(true);
    // Must precede the message: the window then sorts by this state and checks whether the day's
    // tasks are claimed.
    SetButtonState(BtnState::Done);
    Object()->SendMessageUpwards("OnClcikCliamAward");
    Activity7DaysWindow::Grant(*ContentHelp::FinDicActivity7DaysConfig(m_Key));
}

Task ItemsPlane7days::GoTo() {
    ItemManager::Instance().SetPanelTitle(nullptr);
    co_await NextFrame();

    const std::optional<Destination> place = DestinationOf(ContentHelp::FinDicActivity7DaysConfig(m_Key)->targetType);
    if (!place) co_return;
    // Checked before the window closes, so a locked place leaves it open and shows the tip; an
    // empty key means no lock.
    if (!place->unlockKey.empty() && !UnlockManager::Instance().GetIsUnlock(place->unlockKey)) {
        UnlockManager::Instance().ShowLockTip(place->unlockKey);
        co_return;
    }
    UIManager::CloseUIWindow<Activity7DaysWindow>();
    // From here on the coroutine reads place, its own local, and no member of the row, whose
    // window has been closed.
    if (place->page == 0) {
        EventCenter::Broadcast(MyEventType::ShowGameTips, Localised(text::kKeepPlaying));
        co_return;
    }
    UniversalDialog::Instance()->UpdateShow(place->page, false, false);
    co_await NextFrame();

    // Both steps are optional: a task with neither, such as kOutfitTier, ends on the page.
    if (place->enhanceTab != 0) EnhanceWeapon(place->enhanceTab);
    if (!place->window.empty()) UIManager::OpenUIWindow(place->window);
}

}  // namespace game
