/*
 * Reports the player's session through AnalyticsAgentBridge, as events and as user properties that
 * are set, set once or added to. Init logs the device in and subscribes to game events whose
 * handlers need no account data; AfterGameConfigLoaded has to come later, since it reads the
 * account. Level, payment and video states are handed in by direct calls. Little is kept between
 * calls: the handle of the minute timer and the start of the video being watched.
 */
#include "services/analytics/event_analytics_manager.h"

#include "engine/platform/device.h"
#include "engine/platform/settings.h"
#include "equipment/manager/equip_manager.h"
#include "foundation/events/event_center.h"
#include "foundation/time/time_stamp_timer_manager.h"
#include "foundation/types/asset_operation_status.h"
#include "foundation/util/game_frame_tools.h"
#include "level/control/game_manager.h"
#include "level/loading/level_manager.h"
#include "playerdata/account/user_data_manager.h"
#include "progression/fashion/fashion_config.h"
#include "services/analytics/analytics_agent_bridge.h"
#include "services/analytics/dynamic_prop.h"
#include "services/console/debug_player_log.h"
#include "services/sdk/sdk_manager.h"
#include "shop/purchases/product_config.h"

namespace game {

namespace {

using Properties = std::vector<Json::Member>;
using enum MyEventType;

constexpr int kFirstHeartbeat = 30;
constexpr int kHeartbeatInterval = 60;
constexpr int kReportedChapters = 6;

std::string NowText() { return AnalyticsTimeText(GameFrameTools::UTC8Now()); }

void Track(const std::string& event, Properties properties) {
    // The app id is left empty here and in the helpers below, as the bridge does not send it.
    AnalyticsAgentBridge::Track(event, Json::Object(std::move(properties)), "");
}

void Set(Properties properties) { AnalyticsAgentBridge::UserSet(Json::Object(std::move(properties)), ""); }

void SetOnce(Properties properties) { AnalyticsAgentBridge::UserSetOnce(Json::Object(std::move(properties)), ""); }

void Add(const std::string& property, Json amount) { AnalyticsAgentBridge::UserAdd(property, std::move(amount), ""); }

/// Listens for the rest of the process, as long as the process's analytics do.
template <class... Payload>
void On(MyEventType event, auto listener) {
    // The owner is the object behind SDKManager::TrackDataMgr, so that has to exist before
    // anything is subscribed. The payload types cannot be deduced from a generic listener and are
    // spelled out at each use.
    EventCenter::Addlistener(event, Action<Payload...>(&*SDKManager::TrackDataMgr, std::move(listener)));
}

// The value is the time since the previous beat, not since the login: after 150 seconds, the
// events sent are 0, 30, 60 and 60.
void Heartbeat(int seconds) { Track("heartbeatlog", {{"heartbeat", seconds}}); }

void ListenToBalances() {
    On<std::int64_t, bool>(UserMoney, [](std::int64_t money, bool) { Set({{"current_coin", money}}); });
    On<int>(UserDiamond, [](int diamonds) { Set({{"current_gem", diamonds}}); });
    On<int>(UserLevel, [](int level) { Set({{"current_level", level}}); });
    On<int>(UserMp, [](int stamina) { Set({{"current_energy", stamina}}); });
    On<int, bool>(UserGem, [](int gems, bool) { Set({{"baoshi", gems}}); });
    On<float>(UserPowerChange, [](float power) { Set({{"power", power}}); });
}

void ListenToProgress(const std::string& loginTime) {
    // The time is captured by copy, because the listener runs after this function has returned.
    // The event carries the moment of the login, not that of the new day.
    On<>(NewDay, [loginTime] { Track("first_open", {{"online_time", loginTime}}); });
    On<int>(SigninEvent, [](int day) {
        Track("signinlogo", {{"signintype", "signin"}, {"signindays", day}});
        Add("signCount", 1);
    });
    On<int, int, bool, bool>(Achievement, [](int id, int, bool, bool) { Track("achievementlog", {{"id", id}}); });
    On<int, int>(TalentUpgrade, [](int talent, int level) {
        Add("talentCount", 1);
        Track("talentlog", {{"talenttype", talent}, {"talentlevel", level}});
    });
    On<std::string, int>(GetWarMakesReward, [](std::string track, int level) {
        Track("battlepassreward", {{"logtype", track}, {"rewardlevel", level}});
    });
    On<std::string, int>(GuideStep, [](std::string guide, int step) {
        Track("guideEvent", {{"id", guide}, {"step", step}});
    });
    On<int, int>(JueXingChange, [](int cost, int level) {
        Track("juexinglog", {{"JXSnum", cost}, {"juexinglevel", level}});
    });
    On<Shared<FashionConfig>>(FashionUnclok, [](Shared<FashionConfig> fashion) {
        Track("masklog", {{"mask", fashion->Id}});
    });
    On<std::string, int, AssetOperationStatus>(
        AssetDownLoadComplete, [](std::string label, int seconds, AssetOperationStatus status) {
            Track("assetDownLoadComplete", {{"id", label}, {"timeSec", seconds}, {"state", EnumName(status)}});
        });
}

void TrackVideo(const std::string& event, ADLocation location) { Track(event, {{"adlocation", EnumName(location)}}); }

void ListenToVideoOffers() {
    On<ADLocation, ADType>(ADExposure, [](ADLocation location, ADType) { TrackVideo("exposure", location); });
    On<ADLocation, ADType>(ADClicked, [](ADLocation location, ADType) { TrackVideo("click", location); });
}

Properties WithChapterProgress(Properties properties) {
    for (int chapter = 1; chapter <= kReportedChapters; ++chapter) {
        // Chapter 1 is entry 0, so the account must hold at least six entries; at() throws on a
        // shorter list.
        const int passed = Account().chapterDatas().at(chapter - 1).chapterDataSava->TotalLevel();
        properties.push_back({Format("chapter{0}", chapter), passed});
    }
    return properties;
}

void ReportLeaving(const std::string& loadTime, float secondsPlayed) {
    // Without a GameManager no level counts as being played: LevelManager is not asked, and level,
    // chapter and difficulty go out as the number 0.
    const Ref<LevelManager> playing = GameManager::Instance() ? &LevelManager::Instance() : nullptr;
    Track("leavegame", {{"online_time", loadTime},
                        {"inbattle_level", playing ? playing->level : 0},
                        {"inbattle_chapter", playing ? playing->chapter : 0},
                        {"inbattle_difficulty", playing ? Json(EnumName(playing->difficulty)) : Json(0)}});
    // Added at every pause, so secondsPlayed has to be the time since the last one; a running
    // total would be counted twice.
    Add("total_login_time", secondsPlayed);
}

}  // namespace

void EventAnalyticsManager::Init() {
    Log::Info("[EventAnalyticsManager] Init Start");
    const Ref<SceneObject> holder = SceneObject::Create("AnalyticsAgentBridge");
    holder->KeepAcrossScenes();
    const Ref<AnalyticsAgentBridge> bridge = holder->AddComponent<AnalyticsAgentBridge>();
    bridge->enableLog = false;
    bridge->tokens = {{.appid = Settings::Text("analytics.appId"), .serverUrl = Settings::Text("analytics.receiver")}};
    AnalyticsAgentBridge::Init();
    // The device id serves as the account name, and this login comes before the first events,
    // which Login below sends.
    AnalyticsAgentBridge::Login(Device::UniqueId(), "");
    Login();
    Log::Info("[EventAnalyticsManager] Init Complete");
}

void EventAnalyticsManager::Login() {
    const std::string loginTime = NowText();
    StartHeartbeat();
    // One text serves both times, so they are equal for a new player.
    SetOnce({{"register_time", loginTime}, {"first_login_time", loginTime}, {"tester", DebugPlayerLog::Able ? 1 : 0}});
    Add("total_login_num", 1);
    ListenToBalances();
    Track("opengame", {{"online_time", loginTime}});
    ListenToProgress(loginTime);
    ListenToVideoOffers();
}

void EventAnalyticsManager::StartHeartbeat() {
    Heartbeat(0);
    TimeStampTimerManager::Instance().AddTimer("heartbeatlog30", kFirstHeartbeat, [] {
        Heartbeat(kFirstHeartbeat);
        ArmMinuteHeartbeat();
    });
}

void EventAnalyticsManager::ArmMinuteHeartbeat() {
    TimeStampTimerManager& timers = TimeStampTimerManager::Instance();
    // At a repeat, the handle is that of the timer that has just fired; it is removed before a
    // timer of the same name is added.
    if (m_heartbeatlog60Timer) timers.RemoveTimer(m_heartbeatlog60Timer);
    m_heartbeatlog60Timer = timers.AddTimer("heartbeatlog60", kHeartbeatInterval, [] {
        Heartbeat(kHeartbeatInterval);
        // Each timer gives one beat, so the next is armed from here.
        ArmMinuteHeartbeat();
    });
}

void EventAnalyticsManager::AfterGameConfigLoaded() {
    const std::string loadTime = NowText();
    // ListenToBalances reports changes only, so the values the player starts with are sent here.
    Set(WithChapterProgress({{"last_login_time", loadTime},
                             {"current_coin", Account().UserMoney()},
                             {"current_energy", Account().UserMp()},
                             {"current_gem", Account().UserDiamond()},
                             {"current_level", Account().UserLevel()}}));
    On<>(SaveChapterData, [] { Set(WithChapterProgress({})); });
    On<>(ApplicationContinue, [loadTime] { Track("entergame", {{"online_time", loadTime}}); });
    On<float>(ApplicationPaused, [loadTime](float secondsPlayed) { ReportLeaving(loadTime, secondsPlayed); });
    // A second listener for the same event: the one in ListenToBalances updates the user's
    // property, this one tracks an event, and only for changes after loading.
    On<int>(UserLevel, [](int level) { Track("rolelevellog", {{"rolelevel", level}}); });
}

void EventAnalyticsManager::OnGameState(TrackDataManager::TrackGamePlayState state, const std::string& stateStr) {
    Set({{"level_state", stateStr}});
    const LevelManager& levels = LevelManager::Instance();
    Properties properties = {{"levelstate", stateStr},
                             {"thisLevel", levels.level},
                             {"thisChapter", levels.chapter},
                             {"difficulty", EnumName(levels.difficulty)}};
    // Without a start time, battle_time is left out and not sent as 0. With one, it is rounded:
    // 12.6 gives 13.
    if (const std::optional<double> start = TrackDataManager::StartLevelTime) {
        properties.push_back({"battle_time", RoundToInt(static_cast<float>(Calendar::Now() - *start))});
    }
    if (state == TrackDataManager::TrackGamePlayState::LevelStart) {
        properties.push_back({"CE", EquipManager::Instance().AllPower()});
    }
    Track("levellog", std::move(properties));
}

void EventAnalyticsManager::OnPayState(PayManager::PayState state, const std::string& stateStr,
                                       const Shared<ProductConfig>& payConfig) {
    using State = PayManager::PayState;
    // A restored purchase counts in the payment totals like a new one, but purchase_finish below
    // is sent for a new one only.
    if (state == State::Successful || state == State::RestorySuccessful) {
        const std::string now = NowText();
        // Sent at each payment without a check here; keeping the earliest moment is left to the
        // agent's set-once call.
        SetOnce({{"first_pay_time", now}});
        Set({{"last_pay_time", now}});
        Add("total_IAP_num", 1);
        Add("total_IAP_mount", payConfig->moneyEnglish);
    }
    // payConfig is read in every state, so it must not be null even when the payment did not
    // succeed.
    const Properties properties = {
        {"rechargestate", stateStr}, {"amount", payConfig->moneyEnglish}, {"product", payConfig->key}};
    Track("rechargelog", properties);
    Log::Info(Format("[EventAnalyticsManager] OnPayState state:{0}, stateStr:{1}", state, stateStr));
    if (state == State::Successful) Track("purchase_finish", properties);
}

void EventAnalyticsManager::OnAwardADPlayReslut(ADLocation location, ADResult result) {
    switch (result) {
        case ADResult::Error:
        case ADResult::DragFailed: return TrackVideo("fail", location);
        case ADResult::Opened: return TrackVideo("adOpened", location);
        // Starts the watch, which ReportWatchTime stops at the reward or the exit, whichever comes
        // first.
        case ADResult::StartPlay: m_adStartTime = Calendar::Now(); return TrackVideo("show", location);
        case ADResult::Exit: TrackVideo("exit", location); return ReportWatchTime();
        case ADResult::Comlpete:
            Add("total_ad_num", 1);
            TrackVideo("reward", location);
            return ReportWatchTime();
    }
}

void EventAnalyticsManager::ReportWatchTime() {
    // The exchange empties the start, so a video is counted once: started at 100, rewarded at 130
    // and left at 132, it adds 30, and the exit adds nothing.
    if (const auto start = std::exchange(m_adStartTime, {})) Add("total_ad_time", Calendar::Now() - *start);
}

void EventAnalyticsManager::LogDic(const std::string& name, const Json& dic) {
    std::string text = name + "\n";
    for (const auto& [key, value] : dic.Members()) {
        // Dump would put quotes round a text, so texts are taken as they are: id with the text abc
        // gives id:abc.
        text += Format("{0}:{1}\n", key, value.IsText() ? value.AsText() : value.Dump());
    }
    Log::Info(text);
}

}  // namespace game
