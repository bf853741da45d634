/*
 * Listens for level, purchase and day events and passes them on to the analytics and attribution
 * services, while currency and video reports arrive by direct calls. Init has to run before the
 * events it is meant to catch. The account is picked up once the game's tables have loaded, and
 * purchase reports read it from then on. Two parts do more than report: the first-play tracker
 * starts a guide and marks one passed, and the day check keeps its count in the save.
 */
#include "services/analytics/track_data_manager.h"

#include "foundation/events/event_center.h"
#include "foundation/tables/content_help.h"
#include "foundation/time/my_time_manager.h"
#include "foundation/time/time_stamp_timer_manager.h"
#include "foundation/util/game_frame_tools.h"
#include "level/guide/guide_id.h"
#include "level/guide/guide_manager.h"
#include "playerdata/account/user_data_manager.h"
#include "playerdata/save/save_data_manager.h"
#include "services/analytics/analytics_agent_bridge.h"
#include "services/analytics/analytics_suite_manager.h"
#include "services/analytics/attribution_manager.h"
#include "services/analytics/event_analytics_manager.h"
#include "services/sdk/sdk_manager.h"

namespace game {

namespace {

constexpr const char* kOpenDayKey = "openDay";
constexpr int kLastOpenDay = 7;
// Stored in place of a count once a day has been missed. Being negative, it cannot be taken for a
// day from 1 to 7, or for the 0 of a series not yet begun.
constexpr int kSeriesBroken = -1;
constexpr float kFirstGuideDelay = 0.8f;

// The position of a step is the number that is broadcast, from Routed at 0 to ReachedLobby at 5,
// so a step inserted in the middle renumbers those after it.
enum class FirstPlayStep { Routed, Entered, Won, Left, Lost, ReachedLobby };

void ReportStep(FirstPlayStep step) {
    EventCenter::Broadcast(MyEventType::GuideStep, std::string("FirstEnterGame"), static_cast<int>(step));
}

/// `currency` is "coin" or "gem", and `change` "get" or "use".
void ReportCurrency(const std::string& currency, const char* change, Json count, std::string reason) {
    // The currency's name prefixes the event and its keys: 100 coins gained from Debug go out as
    // coinlog, with cointype get, coinnum 100 and coinwar Debug.
    const Json properties = Json::Object(
        {{currency + "type", change}, {currency + "num", std::move(count)}, {currency + "war", std::move(reason)}});
    AnalyticsAgentBridge::Track(currency + "log", properties, "");
}

int DaysSinceRegistration() {
    const DateTime registered = TimeStampTimerManager::GetDateTime(Account().Regtime(), true);
    const auto seconds = static_cast<double>(GameFrameTools::UTC8Now().UtcToUnix() - registered.UtcToUnix());
    // Rounds to the nearest day instead of cutting off: 1.4 days give 1 and 1.6 give 2.
    return RoundToInt(static_cast<float>(seconds / kSecondsPerDay));
}

}  // namespace

void TrackDataManager::Init() {
    Log::Info("[TrackDataManager] Init Start");
    StartGameTime = Calendar::Now();
    EventAnalyticsManager::Init();
    AttributionManager::Init();
    EventCenter::Addlistener(MyEventType::AfterGameConfigLoaded, this, &TrackDataManager::AfterGameConfigLoaded);
    ListenToLevels();
    ListenToPurchases();
    EventCenter::Addlistener(MyEventType::NewDay, this, &TrackDataManager::CheckOpenDay);
    Log::Info("[TrackDataManager] Init Complete");
}

void TrackDataManager::AfterGameConfigLoaded() {
    // OnPayState reads the account through this for a successful purchase, so it has to be set
    // before one is reported.
    m_saveData = UserDataManager::Instance().saveData;
    EventAnalyticsManager::AfterGameConfigLoaded();
    SDKManager::AnalyticsSuiteMgr->AfterGameConfigLoaded();
}

// Levels

void TrackDataManager::ListenToLevels() {
    using State = TrackGamePlayState;
    const auto report = [this](MyEventType event, State state) {
        EventCenter::Addlistener(event, this, [this, state] { OnGameState(state); });
    };
    report(MyEventType::LevelStart, State::LevelStart);
    // EnterLevel carries two numbers, which the helper's listener does not take, so it is
    // registered by itself.
    EventCenter::Addlistener(MyEventType::EnterLevel, this, [this](int, int) { OnGameState(State::Enter); });
    report(MyEventType::GameExit, State::Exit);
    report(MyEventType::GameLost, State::Lost);
    report(MyEventType::GamePausePlayerDo, State::Pause);
    report(MyEventType::GameWin, State::Win);
    report(MyEventType::GameComplete, State::Complete);
    report(MyEventType::PlayerResurgence, State::Resurgence);
}

// StartLevelTime is set before the start is passed on and cleared after an ending is, so the
// reports of a run go out while it holds a value. Win leaves it set; the run ends with Complete,
// Lost or Exit.
void TrackDataManager::OnGameState(TrackGamePlayState state) {
    using State = TrackGamePlayState;
    if (state == State::LevelStart) StartLevelTime = Calendar::Now();
    EventAnalyticsManager::OnGameState(state, state > State::LevelStart ? "None" : EnumName(state));
    if (state == State::Exit || state == State::Lost || state == State::Complete) StartLevelTime.reset();
}

// The one-time listeners share a flag on the heap, since they run long after this call has
// returned. Once it is cleared, a later win no longer marks the guide passed, and the other way of
// giving up reports nothing.
void TrackDataManager::SetFirstEnterGameEvent() {
    // True until the tutorial is left or lost.
    const Shared<bool> isAble = MakeShared<bool>(true);
    TrackDataManager* const owner = &*SDKManager::TrackDataMgr;
    const auto giveUp = [isAble, owner](FirstPlayStep step) {
        return Action<>(owner, [isAble, step] {
            if (!*isAble) return;
            ReportStep(step);
            *isAble = false;
        });
    };

    ReportStep(FirstPlayStep::Routed);
    EventCenter::AddlistenerOnce(MyEventType::EnterLevel, Action<int, int>([](int, int) {
                                     MyTimeManager::AddTimeTask(kFirstGuideDelay, [] {
                                         GuideManager::Instance().StartGuide(GuideID::StartGame1);
                                     });
                                     ReportStep(FirstPlayStep::Entered);
                                 }));
    EventCenter::AddlistenerOnce(MyEventType::GameWin, Action<>(owner, [isAble] {
                                     if (!*isAble) return;
                                     GuideID::SetPass(GuideID::StartGame, true);
                                     ReportStep(FirstPlayStep::Won);
                                 }));
    EventCenter::AddlistenerOnce(MyEventType::GameExit, giveUp(FirstPlayStep::Left));
    EventCenter::AddlistenerOnce(MyEventType::GameLost, giveUp(FirstPlayStep::Lost));
    // Not tied to the flag: reaching the lobby is reported after a win, an exit or a loss alike.
    EventCenter::AddlistenerOnce(MyEventType::EnterMainDialog,
                                 Action<>([] { ReportStep(FirstPlayStep::ReachedLobby); }));
}

// Currencies, purchases and videos

void TrackDataManager::AddMoney(std::int64_t count, MoneyFrom from) {
    ReportCurrency("coin", "get", count, EnumName(from));
}

void TrackDataManager::UseMoney(std::int64_t count, UseMoneyTo to) {
    ReportCurrency("coin", "use", count, EnumName(to));
}

void TrackDataManager::AddDiamond(int count, DiamondFrom from) { ReportCurrency("gem", "get", count, EnumName(from)); }

void TrackDataManager::UseDiamond(int count, UseDiamondTo to) { ReportCurrency("gem", "use", count, EnumName(to)); }

void TrackDataManager::ListenToPurchases() {
    using State = PayManager::PayState;
    const auto report = [this](MyEventType event, State state) {
        EventCenter::Addlistener(event, this, [this, state](std::string productId) { OnPayState(state, productId); });
    };
    report(MyEventType::PayStateClick, State::Click);
    report(MyEventType::PayStateFail, State::Fail);
    report(MyEventType::PayStateSuccessful, State::Successful);
    report(MyEventType::PayStateTestSuccessful, State::TestSuccess);
    report(MyEventType::PayStatePlayerClose, State::Close);
    report(MyEventType::PayStateRestory, State::RestorySuccessful);
}

void TrackDataManager::OnPayState(PayManager::PayState state, const std::string& productId) {
    Log::Info(Format("TrackDataManager:: state:{0}, sku:{1}", state, productId));
    // A purchase without a product is logged above but reported to neither service. The text null
    // counts as no id too.
    if (productId.empty() || productId == "null") return;
    const Shared<ProductConfig> payConfig = ContentHelp::FindDicProductConfig(productId);
    // Attribution hears of Successful alone, with the account's purchase count and total. Test
    // purchases, restores and the other states go to event analytics only.
    if (state == PayManager::PayState::Successful) {
        AttributionManager::OnPaySuccessful(m_saveData->PayCount(), m_saveData->PayTotal());
    }
    EventAnalyticsManager::OnPayState(state, EnumName(state), payConfig);
}

void TrackDataManager::OnAwardADPlayReslut(ADLocation location, ADResult result) {
    EventAnalyticsManager::OnAwardADPlayReslut(location, result);
    if (result == ADResult::StartPlay) AttributionManager::OnAdStartShow();
}

// Opening days

void TrackDataManager::CheckOpenDay() {
    const int elapsed = DaysSinceRegistration();
    const int counted = SaveDataManager::GetInt(kOpenDayKey);
    const bool finished = counted >= kLastOpenDay || counted == kSeriesBroken;
    // Day n of the series falls n - 1 days after registration. With 2 counted and 1 day elapsed,
    // today is already counted, so a repeated NewDay changes nothing.
    if (counted != 0 && (counted == elapsed + 1 || finished)) return;

    // The first check counts as day 1, however long ago the player registered. After that, 2
    // counted with 2 elapsed goes on to day 3, while 2 counted with 3 elapsed is a missed day: the
    // broken mark is stored and no later check gets past the return above.
    const bool continues = counted == 0 || counted == elapsed;
    SaveDataManager::SetInt(kOpenDayKey, continues ? counted + 1 : kSeriesBroken);
    if (continues) OpenDay(counted + 1);
}

void TrackDataManager::OpenDay(int day) {
    SDKManager::AnalyticsSuiteMgr->OpenDay(day);
    AttributionManager::OpenDay(day);
}

}  // namespace game
