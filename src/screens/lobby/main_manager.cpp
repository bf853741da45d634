/*
 * Keeps the lobby's scene in step with the account by two routes. Events on the bus change the
 * music, the background and the red dots as they happen, while a one-second tick works out the
 * countdowns from stored start times and the present time stamp. Awake and Start subscribe and
 * then call the same handlers by hand, so the scene does not wait for a first event. The
 * free-chest flags join the two routes: the tick sets them and lights the dots, and clearing them
 * hands the dots back to the keys held.
 */
#include "screens/lobby/main_manager.h"

#include "engine/platform/device.h"
#include "foundation/assets/res_mgr.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/sound_ids.h"
#include "foundation/events/event_center.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/tables/content_manager.h"
#include "foundation/time/time_stamp_timer_manager.h"
#include "level/control/resume_keys.h"
#include "level/dungeon/global_data.h"
#include "level/guide/guide_id.h"
#include "level/guide/guide_manager.h"
#include "playerdata/account/user_data_manager.h"
#include "playerdata/rewards/item_tools.h"
#include "progression/red_points/red_point_manager.h"
#include "progression/red_points/red_point_path.h"
#include "progression/seven_days/activity_7_days_data.h"
#include "progression/unlocks/unlock_keys.h"
#include "progression/unlocks/unlock_manager.h"
#include "screens/lobby/keep_fight_tip_window.h"
#include "screens/lobby/level_gift.h"
#include "screens/lobby/lobby_texts.h"
#include "screens/lobby/main_dialog.h"
#include "services/downloads/download_mgr.h"
#include "shop/battle_pass/war_makes_data.h"
#include "shop/store/stor_data.h"
#include "shop/store/store_dialog.h"
#include "ui/windows/popup_ui_queue.h"
#include "ui/windows/ui_manager.h"

namespace game {

namespace {

constexpr int kFirstChapter = 1;
constexpr std::int64_t kSeasonSeconds = 14 * kSecondsPerDay;  ///< Of the battle pass, and of the seven-day event.
constexpr int kLevelsPerTalent = 10;
constexpr float kGuideCheckSeconds = 0.5f;

// Chapters 1 and 7, and those past 10, take the default track.
int MusicOf(int chapter) {
    switch (chapter) {
        case 2:
        case 8: return sound::kLobbyDocks;
        case 3:
        case 9: return sound::kLobbyNightMarket;
        case 4:
        case 10: return sound::kLobbyRailYard;
        case 5: return sound::kLobbyPark;
        case 6: return sound::kLobbyFinancial;
        default: return sound::kLobbyOldTown;
    }
}

// The editor skips the download check. The first chapter answers false without asking about a
// pack, and ChangeBG then falls back to that same chapter anyway.
bool HasOwnBackground(int chapter) {
    if (Device::IsEditor()) return true;
    return chapter != kFirstChapter &&
           DownloadMgr::Instance().IsDownloadComplete(DownloadMgr::GetChapterLabel(chapter));
}

/// The wait for a chest that is free one day after it was last taken.
struct BoxWait {
    // Clamped at zero, so a chest left for longer than a day counts as free instead of giving
    // negative parts.
    BoxWait(std::int64_t taken, std::int64_t now) : total(std::max<std::int64_t>(taken + kSecondsPerDay - now, 0)) {}

    // Must stay declared first, because members are initialised in declaration order and the parts
    // below divide it. A chest taken 3,661 seconds ago has 82,739 seconds left: 0 days, 22 hours,
    // 58 minutes and 59 seconds.
    std::int64_t total;
    std::int64_t days = total / kSecondsPerDay;
    std::int64_t hours = total % kSecondsPerDay / kSecondsPerHour;
    std::int64_t minutes = total % kSecondsPerHour / kSecondsPerMinute;
    std::int64_t seconds = total % kSecondsPerMinute;
};

// A null entry counts as holding no keys.
bool HoldsKeys(const char* code, int needed) {
    const Shared<PropInfo> keys = Props().GetInfo(code);
    return keys && keys->Number >= needed;
}

}  // namespace

REGISTER_COMPONENT(MainManager);

void MainManager::Describe(Fields& fields) {
    fields("objPage", objPage);
    fields("transformBG", transformBG);
}

// The bus drops this manager's listeners when it is destroyed.
void MainManager::Awake() {
    instance = this;
    EventCenter::Addlistener(MyEventType::SelectionChapterChange, this, &MainManager::ChapterChangeBgm);
    ChapterChangeBgm(Ephemeral().selectionChapter);
}

void MainManager::Start() {
    IsStoreUnlock = UnlockManager::Instance().GetIsUnlock(unlock::kStore);
    GlobalData::Instance().isFuben = false;

    EventCenter::Addlistener(MyEventType::SelectionChapterChange, this, &MainManager::UpdateBgShow);
    EventCenter::Addlistener(MyEventType::ChapterAssetDownload, this, &MainManager::ChangeBG);
    UpdateBgShow(Ephemeral().selectionChapter);
    Ephemeral().isStartMainScene = false;

    EventCenter::Addlistener(MyEventType::UserTalentEnergy, this, &MainManager::RedPointListener);
    EventCenter::Addlistener(MyEventType::UserLevel, this, &MainManager::TalentRedLevel);
    EventCenter::Addlistener(MyEventType::UnlockEvent, this, &MainManager::UnlockEvent);
    EventCenter::Addlistener(MyEventType::UserPropChange, this, &MainManager::UserPropChange);
    // Sent once the listeners above are in place, so an event that a receiver raises in answer
    // reaches this manager too.
    EventCenter::Broadcast(MyEventType::EnterMain);
    // Looks at keys only. A chest that is free by time gets its dot from the first tick, which
    // comes later and starts with both flags false.
    StoreBoxRedpoint();
    RedPointListener(0);

    if (SaveDataManager::GetBool(resume::kIsWaiting)) StartTask(OfferResume());
}

void MainManager::OnDestroy() {
    if (const Ref<AudioManager> audio = AudioManager::Existing(); audio && musicId > 0) audio->StopLongMusic(musicId);
    // A newer manager may already have put itself here in its Awake, and that pointer must survive
    // the end of the old one.
    if (instance.Get() == this) instance = nullptr;
}

// Polls twice a second until the EquipLevelUp guide is passed, then waits half a second more
// before the window opens. If the guide was passed before, the window opens at once.
Task MainManager::OfferResume() {
    if (GuideID::IsUnPass(GuideID::EquipLevelUp)) {
        while (GuideID::IsUnPass(GuideID::EquipLevelUp)) co_await Seconds(kGuideCheckSeconds);
        co_await Seconds(kGuideCheckSeconds);
    }
    UIManager::OpenUIWindow<KeepFightTipWindow>();
}

// Pages, background and music

void MainManager::ShowPage(int page) {
    if (page == oldIndex) return;
    // A bad number is logged and leaves the shown page alone, so oldIndex stays 0 or a valid page.
    if (page < 1 || page > Count(objPage)) return Log::Error("MainManager::ShowPage(): " + ToText(page));
    // Pages count from 1 and their slots from 0. Going from page 2 to 3 switches on slot 2, then
    // switches off slot 1.
    objPage.at(page - 1)->SetActive(true);
    if (oldIndex != 0) objPage.at(oldIndex - 1)->SetActive(false);
    oldIndex = page;
}

void MainManager::ChangeBG(int chapter) {
    // iBgNO holds what is really shown, not what was asked for. With chapter 5 selected and its
    // pack absent it becomes 1, so the later download event for 5 passes this test and brings the
    // proper background. A pack that arrives for a chapter no longer selected is ignored.
    if (chapter == iBgNO || chapter != Ephemeral().selectionChapter.chapterData.chapter) return;
    if (objMainSceneBG) objMainSceneBG->Destroy();
    iBgNO = HasOwnBackground(chapter) ? chapter : kFirstChapter;
    // The 0 is a fixed part of the name and not padding: chapter 10 loads JieMian010.
    objMainSceneBG = Instantiate(ResMgr::LoadAsset<SceneObject>("MainScene/JieMian0" + ToText(iBgNO)), transformBG);
    objMainSceneBG->SetLocalPosition({});
}

void MainManager::ChapterChangeBgm(Chapter chapter) {
    const int id = MusicOf(chapter.chapterData.chapter);
    // Compares tracks, not chapters, so moving from chapter 2 to 8 lets their common track play on
    // without a restart.
    if (id == musicId) return;
    if (musicId > 0) AudioManager::Instance().StopLongMusic(musicId);
    musicId = id;
    AudioManager::Instance().PlayLongMusic(id, true);
}

// Countdowns

void MainManager::Update() {
    // A popup would lie under the guide's cover, over the controls that she points at.
    if (!GuideManager::Instance().IsOnGuide()) PopupUIQueue::Instance().Update();

    _time += Time::Delta();
    if (_time < kTickSeconds) return;
    // Dropping the overshoot puts the ticks slightly more than a second apart, but no error builds
    // up, since the countdowns are worked out anew from time stamps.
    _time = 0;

    const std::int64_t now = TimeStampTimerManager::GetTimeStamp();
    TickBattlePass(now);
    TickSevenDays(now);
    if (IsStoreUnlock) TickFreeBoxes(now);
    TickLevelGift();
}

// The season repeats. A new one starts from the tick that notices the end, not from the end
// itself: if the pass ran out three days ago, the player still gets the full 14 days.
void MainManager::TickBattlePass(std::int64_t now) {
    const Shared<WarMakesData> pass = Account().makesData;
    const std::int64_t remaining = pass->startTime + kSeasonSeconds - now;
    CountDown_War = TimeStampTimerManager::GetCountdownString(remaining);
    if (remaining <= 0) pass->SetStartTime(now);
}

// Unlike the battle pass, this event is not started again. Once the end flag is set, the early
// return leaves the string at kNoTimeLeft, which is also its first value in a lobby entered after
// the end.
void MainManager::TickSevenDays(std::int64_t now) {
    const Shared<Activity7DaysData> event = Account().Activity7DaysData;
    if (event->m_IsActivity7DaysEnd) return;
    const std::int64_t remaining = event->m_startTime + kSeasonSeconds - now;
    CountDown_Activity7Days = remaining > 0 ? TimeStampTimerManager::GetCountdownString(remaining) : kNoTimeLeft;
    if (remaining <= 0) event->SetIsActivity7DaysEnd(true);
}

// Each flag latches: once a chest is free, its wait is not computed again and its dot is not lit
// again until the flag is cleared. The chest's start time must have moved on by then, or the next
// tick sets the flag again.
void MainManager::TickFreeBoxes(std::int64_t now) {
    const Shared<StorData> store = Account().storData;
    if (!m_IsFree_Box1) {
        const BoxWait wait(store->startTime1, now);
        CountDown_box1 = Localised(text::kFreeInHours, wait.hours, wait.minutes, wait.seconds);
        m_IsFree_Box1 = wait.total == 0;
        if (m_IsFree_Box1) RedPointManager::Instance().ActivePoint(RedPointPath::StoreBox1);
    }
    if (!m_IsFree_Box2) {
        const BoxWait wait(store->startTime2, now);
        CountDown_box2 = Localised(text::kFreeInDays, wait.days, wait.hours, wait.minutes);
        m_IsFree_Box2 = wait.total == 0;
        if (m_IsFree_Box2) RedPointManager::Instance().ActivePoint(RedPointPath::StoreBox2);
    }
}

// The grade comes from the home page, so without that page, or with no gift on offer, the text
// keeps its last value.
void MainManager::TickLevelGift() {
    const Ref<MainDialog> home = MainDialog::Instance();
    if (!home || !level_gift::IsOnOffer(home->DiamsGiftGrade())) return;
    const std::int64_t remaining = level_gift::SecondsLeft(home->DiamsGiftGrade());
    CountDown_DiamsGift = TimeStampTimerManager::GetCountdownString(remaining);
    if (remaining <= 0) Account().storData->SetDiamsGiftEnd(home->DiamsGiftGrade());
}

// Red dots

void MainManager::SetIsFree_Box1(bool value) {
    m_IsFree_Box1 = value;
    // With the free chest gone the dot depends on keys alone, so it is worked out again. Setting
    // the flag to true does not touch the dot.
    if (!value) StoreBoxRedpoint();
}

void MainManager::SetIsFree_Box2(bool value) {
    m_IsFree_Box2 = value;
    if (!value) StoreBoxRedpoint();
}

void MainManager::StoreBoxRedpoint() {
    if (!UnlockManager::Instance().GetIsUnlock(unlock::kStore)) return;
    // The second chest's price in keys follows the store's box level, so it is asked for each
    // time. The first takes a single key.
    const int needed = StoreDialog::GetNeedNum(StoreDialog::GetBoxLevel(0));
    RedPointManager::Instance().SetPoint(RedPointPath::StoreBox1, HoldsKeys(ItemTools::YaoShi1, 1));
    RedPointManager::Instance().SetPoint(RedPointPath::StoreBox2, HoldsKeys(ItemTools::YaoShi2, needed));
}

// The argument is ignored, as energy, level and unlock events all lead here and the whole
// condition is read afresh. The talent count must be below both the player's level and ten per
// talent. With 6 talents the cap is 60: a player at level 12 with a count of 12 has no dot, and
// reaching level 13 lights it if the energy covers the cost.
void MainManager::RedPointListener(int) {
    GlobalData& talents = GlobalData::Instance();
    const int mostLevels = kLevelsPerTalent * ContentManager::Instance().DicTalentConfig.Size();
    const bool canBuy = UnlockManager::Instance().GetIsUnlock(unlock::kTalents) &&
                        Account().UserTalentEnergy() >= talents.GetCostOfTalentLevelUp() &&
                        talents.AddTalentCount() < std::min(Account().UserLevel(), mostLevels);
    RedPointManager::Instance().SetPoint(RedPointPath::Talent, canBuy);
}

void MainManager::UnlockEvent(std::string key) {
    if (key == unlock::kTalents) RedPointListener(0);
    if (key == unlock::kStore) {
        // This also lets TickFreeBoxes run, so the chests' countdowns begin with the next tick and
        // not with the next visit.
        IsStoreUnlock = true;
        StoreBoxRedpoint();
    }
}

void MainManager::UserPropChange(std::string code) {
    if (code == ItemTools::YaoShi1 || code == ItemTools::YaoShi2) StoreBoxRedpoint();
}

}  // namespace game
