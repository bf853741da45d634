/*
 * Runs the main page of the lobby: it shows the hero and the selected chapter, decides which
 * feature buttons and offers appear, and starts runs. Awake wires the buttons, and Start then
 * fills the page, listens for changes and queues the popups. Update refreshes the countdowns of
 * the timed offers. Clicks end in OnBtnClick, which either starts a run or opens the window that
 * belongs to the button.
 */
#include "screens/lobby/main_dialog.h"

#include "engine/platform/device.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/sound_ids.h"
#include "foundation/events/event_center.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/time/my_time_manager.h"
#include "foundation/util/common.h"
#include "level/control/game_manager.h"
#include "level/guide/guide_id.h"
#include "level/loading/level_manager.h"
#include "playerdata/account/user_data_manager.h"
#include "playerdata/rewards/item_manager.h"
#include "progression/fashion/fashion_display.h"
#include "progression/fashion/fashion_manager.h"
#include "progression/previews/model_rot.h"
#include "progression/previews/model_show_manager.h"
#include "progression/seven_days/activity_7_days_data.h"
#include "progression/sign_in/signin_data.h"
#include "progression/unlocks/unlock_keys.h"
#include "progression/unlocks/unlock_manager.h"
#include "screens/lobby/level_gift.h"
#include "screens/lobby/main_manager.h"
#include "services/remote/new_ver_update_tip_window.h"
#include "services/remote/remote_conf_mgr.h"
#include "shop/funds/grow_up_fund_data.h"
#include "shop/funds/value_fund_data.h"
#include "shop/store/stor_data.h"
#include "ui/windows/popup_ui_queue.h"
#include "ui/windows/ui_manager.h"

namespace game {

namespace {

constexpr float kMaskSeconds = 1;
constexpr float kVersionCheckDelay = 2;

constexpr const char* kChapterWindow = "ChapterUIWindow";
constexpr const char* kFashionOffer = "BuyFashionUIWindow";
constexpr const char* kFirstTopUpOffer = "FirstTopUpUIWindow";
constexpr const char* kLevelGiftOffer = "StoreGiftUIWindow";

void SetShown(Ref<Component> widget, bool shown) {
    // A widget that is not set is passed over, so callers need not check.
    if (widget) widget->Object()->SetActive(shown);
}

bool FirstTopUpIsOpen() {
    return UnlockManager::Instance().GetIsUnlock(unlock::kFirstTopUp) && !Account().IsFirstTopUp();
}

bool FashionDiscountRuns() {
    return FashionManager::Instance().GetBuyOFFFashionStart() && !FashionManager::Instance().GetIsBuyOFFFashionEnd();
}

bool TriedFashionIsOnSale() {
    // A try-on counts if it is held in memory now or was marked in the save.
    const bool tried = GameManager::tryOn != EMFashion::none || SaveDataManager::GetBool("IsShowFashionTryOn");
    return tried && !FashionManager::Instance().GetIsBuyOFFFashionEnd();
}

// Takes no stamina itself; a caller whose run costs some must have paid before.
void StartRun(int chapter, int level, LevelDifficulty difficulty) {
    UIManager::CloseUIWindow(kChapterWindow);
    LevelManager::Instance().StartLevel(chapter, level, difficulty, true);
}

void StartSelectedChapter() {
    // Without enough stamina nothing starts, and the chapter window stays as it was.
    if (!Account().UseMP(LevelManager::kStaminaPerRun, true)) return;
    const ChapterData chapter = Ephemeral().selectionChapter.chapterData;
    // The selected difficulty counts one higher than the enum: selection 1 becomes the enum's
    // value 0.
    StartRun(chapter.chapter, chapter.startLevel, static_cast<LevelDifficulty>(Ephemeral().selectionChapterDiff - 1));
}

void StartChapterThree() {
    // Read before paying, so that a failed lookup costs no stamina.
    const int level = Account().chapterDatas().at(2).chapterData.startLevel;
    if (Account().UseMP(LevelManager::kStaminaPerRun, true)) StartRun(3, level, LevelDifficulty::Normal);
}

void StartFashionTrial() {
    const int level = Account().chapterDatas().at(1).chapterData.startLevel;
    FashionManager& fashion = FashionManager::Instance();
    LevelManager& levels = LevelManager::Instance();
    levels.fishionShow = fashion.GetConfig(static_cast<int>(EMFashion::死神));
    // The body fashion worn now has to be noted before WearFasion puts the trial one on, or it
    // could not be told afterwards. No stamina is taken for this run.
    levels.beforWear = fashion.GetWearingFashionConfig(FashionType::Body);
    fashion.WearFasion(levels.fishionShow, false);
    StartRun(1, level, LevelDifficulty::FashionShow);
}

}  // namespace

REGISTER_COMPONENT(MainDialog);

void MainDialog::Describe(Fields& fields) {
    fields("_mask", _mask);
    fields("_nameText", _nameText);
    fields("_levelText", _levelText);
    fields("_modelShow", _modelShow);
    fields("modelRot", modelRot);
    fields("txt_BuyFashionTime", txt_BuyFashionTime);
    fields("txt_DiamsGiftTime", txt_DiamsGiftTime);
    fields("_startGameBtn", _startGameBtn);
    fields("_chapterSelectionBtn", _chapterSelectionBtn);
    fields("_singinBtn", _singinBtn);
    fields("_warMakesBtn", _warMakesBtn);
    fields("_firstTopUpBtn", _firstTopUpBtn);
    fields("_7daysActivitybtn", _7daysActivitybtn);
    fields("btn_BuyFashion", btn_BuyFashion);
    fields("Btn_DiamsGift", Btn_DiamsGift);
    fields("_sanBtn", _sanBtn);
    fields("_carBtn", _carBtn);
    fields("_achievementBtn", _achievementBtn);
    fields("_activityThemeBtn", _activityThemeBtn);
    fields("_offLineBtn", _offLineBtn);
    fields("_hallowmasBtn", _hallowmasBtn);
}

void MainDialog::Awake() {
    instance = this;
    // The seven-day button is missing here because ShowFeatureButtons routes it, and only while
    // that activity runs.
    for (const Ref<Button>& button :
         {_startGameBtn, _chapterSelectionBtn, _singinBtn, _warMakesBtn, _firstTopUpBtn, btn_BuyFashion, Btn_DiamsGift,
          _sanBtn, _carBtn, _achievementBtn, _activityThemeBtn, _offLineBtn}) {
        Route(button);
    }
    // Of these, the gift button comes back in Update once its grade is on offer.
    for (const Ref<Button>& button : {Btn_DiamsGift, _achievementBtn, _activityThemeBtn, _offLineBtn}) {
        SetShown(button, false);
    }
    SetHallowmasHide();
}

void MainDialog::Route(Ref<Button> button) {
    button->onClick += {this, [this, button] { OnBtnClick(button); }};
}

void MainDialog::OnEnable() {
    // The mask is taken off one second after each time the page is enabled.
    MyTimeManager::AddTimeTask(kMaskSeconds, {this, [this] { SetShown(_mask, false); }});
}

// The bus drops this page's listeners when it is destroyed.
void MainDialog::Start() {
    ItemManager::Instance().SetPanelTitle(nullptr);
    Log::Info("打开主界面");
    // Kept so that OnDestroy can take the model out of the show again.
    playerModel = FashionDisplay::ShowHero(_modelShow, modelRot);
    SetShown(_carBtn, Device::IsEditor() && Device::PlatformName() == "Windows");
    EventCenter::Addlistener(MyEventType::SelectionChapterChange, this, &MainDialog::ChapterUpdate);
    // The listener hears only later changes, so the current selection is drawn by hand once.
    ChapterUpdate(Ephemeral().selectionChapter);
    ShowFeatureButtons();
    EventCenter::Broadcast(MyEventType::EnterMainDialog);

    // Asking brings their red dots up to date.
    Account().signinData->IsMaySignin();
    Account().valueFundData->IsMaySignin();
    Account().growUpFundData->IsMaySignin();

    // Until this guide step has been passed, the player gets neither offers nor the version check.
    if (GuideID::IsUnPass(GuideID::EquipLevelUp)) return;
    QueueOffers();
    // On the scene's manager, so that turning to another page does not cut it short.
    MainManager::instance->StartTask(CheckNewVersion());
}

void MainDialog::OnDestroy() {
    // The model manager can be gone before this page is, so both are checked.
    if (ModelShowManager::instance && playerModel) ModelShowManager::instance->Remove(playerModel);
    playerModel = nullptr;
}

void MainDialog::ShowFeatureButtons() {
    SetShown(_singinBtn, UnlockManager::Instance().GetIsUnlock(unlock::kSignin));
    SetFirstTopUpBtnActivity(FirstTopUpIsOpen());

    if (Account().Activity7DaysData->m_IsActivity7DaysEnd) {
        // Once the activity has ended, its button is neither routed nor listened for. Otherwise
        // the end event hides it while the page is open.
        SetActivity7DaysHide();
    } else {
        Route(_7daysActivitybtn);
        EventCenter::Addlistener(MyEventType::Activity7DaysEnd, this, &MainDialog::SetActivity7DaysHide);
    }

    // Sets the state as it is now; the listeners below follow a discount that starts or ends while
    // the page is open.
    SetBuyFashionBtnActivity(FashionDiscountRuns());
    EventCenter::AddlistenerOnce(MyEventType::BuyOFFFashionStart, this, [this] { SetBuyFashionBtnActivity(true); });
    EventCenter::AddlistenerOnce(MyEventType::BuyOFFFashionEnd, this, [this] { SetBuyFashionBtnActivity(false); });
    EventCenter::Addlistener(MyEventType::LevelGiftEnd, this, [this] { SetShown(Btn_DiamsGift, false); });
}

void MainDialog::SetFirstTopUpBtnActivity(bool shown) { SetShown(_firstTopUpBtn, shown); }
void MainDialog::SetBuyFashionBtnActivity(bool shown) { SetShown(btn_BuyFashion, shown); }
void MainDialog::SetActivity7DaysHide() { SetShown(_7daysActivitybtn, false); }
void MainDialog::SetHallowmasHide() { SetShown(_hallowmasBtn, false); }

// The first lobby after the launch makes every open offer; later ones only those that have never been shown.
void MainDialog::QueueOffers() {
    const bool isFirst = std::exchange(isStartApp, false);
    // This decides only whether an offer's turn has come. The second test on each line must still
    // find the offer open, even in the first lobby.
    const auto isDue = [isFirst](const char* shownKey) { return isFirst || !SaveDataManager::GetBool(shownKey); };
    PopupUIQueue& queue = PopupUIQueue::Instance();
    if (isDue("IsShowBuyFashionUI") && TriedFashionIsOnSale()) queue.AddQueue(kFashionOffer);
    if (isDue("IsShowShouChongUI") && FirstTopUpIsOpen()) queue.AddQueue(kFirstTopUpOffer);

    const Shared<StorData> store = Account().storData;
    // Update reads this grade too, to decide whether to show the gift button and its countdown.
    _diamsGiftGrade = store->GetGiftGrade();
    // Below 1 there is no gift, and the checks further down would look up an entry that does not
    // exist.
    if (_diamsGiftGrade < 1) return;
    if (_diamsGiftGrade > store->OldDiamsGiftGrade()) {
        // Recording the grade makes it count as new once: with 2 recorded and 3 reached it is
        // offered and 3 is stored, so the next lobby finds 3 > 3 false.
        store->SetOldDiamsGiftGrade(_diamsGiftGrade);
        // A grade already offered returns only in the first lobby after the launch, and only with
        // time left and its gift not ended.
        queue.AddQueue(kLevelGiftOffer);
    } else if (isFirst && level_gift::SecondsLeft(_diamsGiftGrade) > 0 && level_gift::HasNotEnded(_diamsGiftGrade)) {
        queue.AddQueue(kLevelGiftOffer);
    }
}

Task MainDialog::CheckNewVersion() {
    // A function and not a value, so that the check after the delay reads the setting afresh and
    // sees one that arrived during the wait.
    const auto published = [] { return RemoteConfMgr::Instance().GetS(RemoteConfMgr::EMConf::strNewVerTip); };
    Log::Info(Format("MainDialog::版本更新检测 cur:{0}, new:{1}", Device::AppVersion(), published()));
    co_await Seconds(kVersionCheckDelay);

    const std::optional<int> newest = TryParseInt(published());
    // Text that is missing or not a number gives no value and counts as no update. With 104
    // installed, a published 105 is newer and 104 is not.
    const bool isNewer = newest && *newest > ParseInt(Common::strVersionNumber());
    // The daily limit is asked about only when there is a newer version to announce.
    if (isNewer && NewVerUpdateTipWindow::IsDueToday()) {
        Log::Info("MainDialog::版本更新提示");
        PopupUIQueue::Instance().AddQueue("NewVerUpdateTipWindow");
    } else {
        Log::Info("MainDialog::不需要更新");
    }
}

void MainDialog::ChapterUpdate(Chapter chapter) {
    const ChapterData& data = chapter.chapterData;
    // The difficulty comes from the shared selection and not from the chapter passed in, so it
    // must be up to date before the change is broadcast.
    const int difficulty = Ephemeral().selectionChapterDiff;
    const int passed = EphemeralData::GetPassMaxLevel(chapter.chapterDataSava, difficulty);
    // With 12 levels passed out of 50 this reads 12/50, counted for the selected difficulty alone.
    _levelText->SetText(Format("{0}/{1}", passed, data.maxLevel));
    _nameText->SetText(Format("{0}.{1} <size=28><color=#FFD27A>{2}</color></size>", data.chapter,
                              Localised(data.levelNameKey), UserDataTools::GetString(difficulty)));
}

void MainDialog::Update() {
    _time += Time::Delta();
    // Keeps the texts from being rebuilt in every frame; they change once per kRefreshSeconds.
    if (_time < kRefreshSeconds) return;
    _time = 0;

    if (FashionDiscountRuns()) txt_BuyFashionTime->SetText(FashionManager::Instance().FashionOFF_CountDown());
    if (level_gift::IsOnOffer(_diamsGiftGrade)) {
        // This only ever shows the button. Hiding it again is left to the LevelGiftEnd listener.
        SetShown(Btn_DiamsGift, true);
        txt_DiamsGiftTime->SetText(MainManager::instance->CountDown_DiamsGift);
    }
}

void MainDialog::OnBtnClick(Ref<Button> button) {
    PlayClick();
    // The three buttons that start a run return at once; the rest are looked up in the table
    // below.
    if (button == _startGameBtn) return StartSelectedChapter();
    if (button == _sanBtn) return StartChapterThree();
    if (button == _carBtn) return StartFashionTrial();

    const std::pair<Ref<Button>, const char*> windows[] = {
        {_chapterSelectionBtn, kChapterWindow},     {_singinBtn, "SigninWindow"},
        {_warMakesBtn, "WarMakesUIWindow"},         {_firstTopUpBtn, kFirstTopUpOffer},
        {_7daysActivitybtn, "Activity7DaysWindow"}, {btn_BuyFashion, kFashionOffer},
        {Btn_DiamsGift, kLevelGiftOffer},
    };
    for (const auto& [opener, window] : windows) {
        // A routed button without an entry in the table plays its click and opens nothing.
        if (button == opener) UIManager::OpenUIWindow(window);
    }
}

}  // namespace game
