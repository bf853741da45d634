/*
 * Runs the seven-day event's screen on top of the saved record. OnOpen picks the current day,
 * ShowUpdateTitleBtn switches to a day and rebuilds its task rows and big award, and
 * SetActivityProgress redraws the point bar with its gift boxes. A row's claim comes up as the
 * OnClcikCliamAward message, which adds points and refreshes the bar, the big award and the row
 * order. Progress and claims live in the record; the window keeps the shown day, the rows and the
 * states of the boxes.
 */
#include "progression/seven_days/activity_7_days_window.h"

#include "engine/animation/tween.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/events/event_center.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/tables/content_help.h"
#include "foundation/tables/content_manager.h"
#include "playerdata/account/user_data_manager.h"
#include "playerdata/cells/prop_item_new.h"
#include "playerdata/rewards/item_manager.h"
#include "playerdata/rewards/item_tools.h"
#include "progression/events/event_texts.h"
#include "progression/seven_days/activity_7_days_config.h"
#include "screens/lobby/main_manager.h"
#include "screens/lobby/panel_title.h"
#include "ui/effects/ui_effect_manager.h"
#include "ui/windows/ui_manager.h"

namespace game {

REGISTER_COMPONENT(Activity7DaysWindow);

namespace {

// At 50 points a task, a gift that needs 200 opens after four claims.
constexpr int kPointsPerTask = 50;
constexpr float kPreviewSeconds = 0.2f;
constexpr const char* kGiftGlow = "FX_UI_huodong_jl";

Activity7DaysData& Record() { return *Account().Activity7DaysData; }
// Table ids start at 1: box 0 shows the row with the id 1.
Shared<ActivityGiftConfig> Gift(int index) { return ContentHelp::FinDicActivityGiftConfig(index + 1); }
Shared<ActivityGiftConfig> BigAward(int day) { return ContentHelp::FinDicActivityBigAwardConfig(day + 1); }
void Click() { PlayClick(); }

BtnState StateOf(bool isClaimed, bool isReached) {
    // A claim outranks the rest: a claimed gift stays Done whatever the points are.
    if (isClaimed) return BtnState::Done;
    return isReached ? BtnState::CanCliam : BtnState::GoTo;
}

}  // namespace

Activity7DaysWindow::ProgressItem::ProgressItem(Ref<SceneObject> box, int id)
    : id(id),
      btn(box->GetComponent<Button>()),
      img_Cliam(box->At("img_Cliam")),
      img_GiftOpen(box->At("img_GiftOpen")),
      img_GiftClose(box->At("img_GiftClose")),
      txt_targetProgress(box->At<Text>("txt_targetProgress")) {
    txt_targetProgress->SetText(ToText(Gift(id)->progress));
}

void Activity7DaysWindow::ProgressItem::ChangeState(BtnState state) {
    m_btnState = state;
    img_Cliam->SetActive(state != BtnState::GoTo);
    img_GiftOpen->SetActive(state == BtnState::Done);
    img_GiftClose->SetActive(state != BtnState::Done);
    // The glow is ended once, its handle being cleared, and started when none is held, because a
    // redraw of the bar calls this again with what may be the same state.
    if (state == BtnState::Done && uIFXHander) std::exchange(uIFXHander, nullptr)->OnComplete();
    if (state == BtnState::CanCliam && !uIFXHander) uIFXHander = UIEffectTools::GetEffect(kGiftGlow, btn->Object());
}

void Activity7DaysWindow::ProgressItem::OnClick() {
    Click();
    if (m_btnState != BtnState::CanCliam) return Instance()->ShowGiftAwardPlane(id);
    // The claim is stored before the grant, which can write the save itself.
    Record().SetActivityGiftIsClaim(id);
    ChangeState(BtnState::Done);
    Grant(*Gift(id));
}

void Activity7DaysWindow::Grant(const RewardRow& row) {
    row.Rewards().Grant("Activity7DaysWindow");
    ItemTools::ShowPendingAwards();
}

void Activity7DaysWindow::Describe(Fields& fields) {
    WindowShell::Describe(fields);
    fields("panelTitle", panelTitle);
    fields("txt_time", txt_time);
    fields("_titleTrf", _titleTrf);
    fields("itemsPlane", itemsPlane);
    fields("bigAwardItems", bigAwardItems);
    fields("Btn_GetBigAward_goto", Btn_GetBigAward_goto);
    fields("Btn_GetBigAward_cliam", Btn_GetBigAward_cliam);
    fields("Btn_GetBigAward_done", Btn_GetBigAward_done);
    fields("txt_days", txt_days);
    fields("txt_daysInfo", txt_daysInfo);
    fields("img_Filled", img_Filled);
    fields("txt_progress", txt_progress);
    fields("_progressItemTrf", _progressItemTrf);
    fields("awardPlane", awardPlane);
    fields("txt_showAwardInfo", txt_showAwardInfo);
    fields("propItem_News", propItem_News);
    // ItemsPlane7days sends this message by its name, so the string must stay the same in both.
    fields.Method("OnClcikCliamAward", this, &Activity7DaysWindow::OnClcikCliamAward);
    fields.Method("OnClickGetBigAward", this, &Activity7DaysWindow::OnClickGetBigAward);
    fields.Method("CloseGiftAwardPlane", this, &Activity7DaysWindow::CloseGiftAwardPlane);
}

void Activity7DaysWindow::Awake() {
    instance = this;
    titleBtns = TitleBtn::ForChildren(_titleTrf, {this, &Activity7DaysWindow::ShowUpdateTitleBtn});
    for (int id = 0; id < _progressItemTrf->ChildCount(); ++id) {
        const ProgressItem& box = progressItems.emplace_back(_progressItemTrf->Child(id), id);
        // Finds the box by index: emplace_back may move the items as the vector grows, so a
        // captured reference could dangle.
        box.btn->onClick += {this, [this, id] { progressItems.at(id).OnClick(); }};
    }
    EventCenter::Addlistener(MyEventType::Activity7DaysEnd, this, &Activity7DaysWindow::OnEventEnd);
}

void Activity7DaysWindow::OnEventEnd() { UIManager::CloseUIWindow<Activity7DaysWindow>(); }

void Activity7DaysWindow::Update() {
    if (Record().IsActivity7DaysEnd()) return;
    _time += Time::Delta();
    if (_time < kCountdownStep) return;
    _time = 0;
    // The text is the lobby's; without a lobby the old text stays until the next try half a second
    // later.
    if (const Ref<MainManager> lobby = MainManager::instance) txt_time->SetText(lobby->CountDown_Activity7Days);
}

void Activity7DaysWindow::OnOpen() {
    // If no day has been counted yet, opening the window makes it day 1, which also counts towards
    // the login tasks.
    if (Record().Activity7DaysGameDays() <= 0) Record().SetActivity7DaysGameDays(1);
    // The last tab is the limit: 3 days give index 2, and 9 days give min(9, 7) - 1 = 6.
    defaultShowDays = std::min(Record().Activity7DaysGameDays(), Activity7DaysData::kDayCount) - 1;
    ShowUpdateTitleBtn(defaultShowDays);
    ItemManager::Instance().SetPanelTitle(panelTitle);
    SetActivityProgress();
    awardPlane->SetActive(false);
}

void Activity7DaysWindow::OnClose() {
    ItemManager::Instance().SetPanelTitle(nullptr);
    WindowShell::OnClose();
    // Without this the next OnOpen could find the same day shown, return early and keep stale
    // rows.
    currShowDays = defaultShowDays = -1;
}

void Activity7DaysWindow::ShowUpdateTitleBtn(int id) {
    id = std::max(id, 0);
    if (id == currShowDays) return;
    // With 2 days logged in, indexes 0 to 2 open and index 3 brings the tip for day 4.
    if (id > Record().Activity7DaysGameDays()) {
        return EventCenter::Broadcast(MyEventType::ShowGameTips, Localised(text::kDayNotOpen, id + 1));
    }
    currShowDays = id;
    TitleBtn::Select(titleBtns, id);
    ChangeState();
    SetBigAward(currShowDays);
}

void Activity7DaysWindow::ChangeState() {
    // taskMap is emptied first, because CreationItem returns at once while it holds rows.
    for (const Ref<ItemsPlane7days>& row : std::exchange(taskMap, {})) row->Object()->DestroyNow();
    CreationItem();
}

void Activity7DaysWindow::CreationItem() {
    if (!taskMap.empty()) return;
    itemsPlane->Object()->SetActive(false);
    for (const Shared<Activity7DaysConfig>& task : Activity7DaysData::TasksOf(currShowDays + 1)) {
        const Ref<ItemsPlane7days> row = Instantiate(itemsPlane, itemsPlane->Object()->Parent());
        row->Object()->SetName("Task" + task->key);
        // Copies of the hidden template start hidden.
        row->Object()->SetActive(true);
        row->Init(task->key);
        taskMap.push_back(row);
    }
    Sorting();
}

void Activity7DaysWindow::Sorting() {
    // Higher states come first, and rows in the same state keep their order.
    std::ranges::stable_sort(taskMap, std::greater(), [](const Ref<ItemsPlane7days>& row) { return row->m_BtnState; });
    // Moving the rows to the end one after another leaves them in the order of taskMap.
    for (const Ref<ItemsPlane7days>& row : taskMap) row->Object()->SetAsLastSibling();
}

void Activity7DaysWindow::OnClcikCliamAward() {
    Record().SetActivityProgress(Record().ActivityProgress() + kPointsPerTask);
    Record().IsMayGetProgressGift();
    SetActivityProgress();
    // This claim may have been the day's last, which makes the big award claimable.
    SetBigAward(currShowDays);
    Sorting();
}

void Activity7DaysWindow::SetActivityProgress() {
    const int points = Record().ActivityProgress();
    // The last gift's points fill the bar: with that gift at 300, 150 points fill half.
    const int fullScale = Gift(ContentManager::Instance().DicActivityGiftConfig.Size() - 1)->progress;
    txt_progress->SetText(ToText(points));
    img_Filled->SetFillAmount(static_cast<float>(points) / static_cast<float>(fullScale));
    for (ProgressItem& box : progressItems) {
        box.ChangeState(StateOf(Record().ActivityGiftIsClaim().at(box.id), points >= Gift(box.id)->progress));
    }
}

void Activity7DaysWindow::ShowGiftAwardPlane(int id) {
    awardPlane->SetActive(true);
    awardPlane->SetLocalScale(Vec3(0));
    Tweens::Scale(awardPlane, 1, kPreviewSeconds).SetEase(Ease::OutBack);
    txt_showAwardInfo->SetText(Localised(text::kGiftCaption, Gift(id)->progress));
    Gift(id)->Rewards().Show(propItem_News, kRaisedCellLayer);
}

void Activity7DaysWindow::CloseGiftAwardPlane() {
    Click();
    awardPlane->SetActive(false);
}

void Activity7DaysWindow::SetBigAward(int day) {
    BigAward(day)->Rewards().Show(bigAwardItems, kRaisedCellLayer);
    // AreTasksClaimed counts days from 1 but the flags start at 0, so index 2 reads flag 2 and the
    // tasks of day 3.
    ShowBigAwardFace(StateOf(Record().ActivityBigAwardIsClaim().at(day), Record().AreTasksClaimed(day + 1)));
    txt_days->SetText(ToText(day + 1));
    txt_daysInfo->SetText(Localised(text::kBigAwardCaption, day + 1));
}

void Activity7DaysWindow::ShowBigAwardFace(BtnState state) {
    Btn_GetBigAward_goto->Object()->SetActive(state == BtnState::GoTo);
    Btn_GetBigAward_cliam->Object()->SetActive(state == BtnState::CanCliam);
    Btn_GetBigAward_done->Object()->SetActive(state == BtnState::Done);
}

void Activity7DaysWindow::OnClickGetBigAward() {
    Click();
    // Also recounts the day dots, so the waiting award no longer lights this one.
    Record().SetActivityBigAwardIsClaim(currShowDays);
    ShowBigAwardFace(BtnState::Done);
    Grant(*BigAward(currShowDays));
}

}  // namespace game
