/*
 * Keeps a corrected clock, the device's time plus `timeOffset`, and runs named timers against it.
 * A fetch derives the offset from the Date header of a web reply; success leads to `ResumeTimers`,
 * which marks the state online, registers the logic update and calls the waiting callback.
 * `IUpdate` gathers logic time and `CheckTimers` runs what is due, after which timers pass from
 * `m_list` to `m_toRelase` and back to the pool. Losing focus unregisters the update, so timers
 * wait until `ResumeTimers` is reached again.
 */
#include "foundation/time/time_stamp_timer_manager.h"

#include "engine/platform/device.h"
#include "engine/platform/http.h"
#include "engine/platform/settings.h"
#include "foundation/events/event_center.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/localisation/text_keys.h"
#include "foundation/time/timer_pool.h"
#include "foundation/update/update_manager.h"
#include "level/control/game_manager.h"
#include "playerdata/save/save_data_manager.h"
#include "services/console/debug_player_log.h"
#include "ui/windows/ui_manager.h"

namespace game {

namespace {

constexpr float kCheckInterval = 0.5f;
constexpr float kRequestTimeout = 5;
constexpr const char* kRetryWindow = "NetWorkRetryUIWindow";
constexpr const char* kMidnightTimer = "EveryDayCountDown";
constexpr const char* kResetDayKey = "CurrentResetDay";    ///< The day of the month.
constexpr const char* kResetDateKey = "CurrentResetDate";  ///< yyyyMMdd; older records lack it.

// The device's clock is read once a frame. In the background there are no frames, so there it is read every time.
constexpr int kNoFrame = -1;
int m_currentFrame = kNoFrame;
double m_currentStamp = 0;
bool inBackground = false;

RESETS_STATIC_STATE("TimeStampTimerManager", [] {
    m_currentFrame = kNoFrame;
    m_currentStamp = 0;
    inBackground = false;
    TimeStampTimerManager::timeOffset = 0;
});

double DeviceTimeThisFrame() {
    // A frame number that differs from the stored one forces a fresh reading. Storing `kNoFrame`
    // in the background makes the next call differ again, so the stamp can't go stale while no
    // frames pass.
    if (m_currentFrame != Time::Frame()) m_currentStamp = Calendar::Now();
    m_currentFrame = inBackground ? kNoFrame : Time::Frame();
    return m_currentStamp;
}

std::int64_t Corrected(double unixSeconds, bool inSeconds) {
    const double seconds = unixSeconds + TimeStampTimerManager::timeOffset;
    // Scaling comes before rounding, so milliseconds survive: 10.5 gives 10500, but in seconds 10,
    // as halves go to the even neighbour.
    return TruncateToInt64(RoundHalfEven(inSeconds ? seconds : seconds * 1000));
}

/// The site that is nearer to the player comes first.
std::array<std::string, 2> TimeSites() {
    std::array sites{Settings::Text("time.globalSite"), Settings::Text("time.chineseSite")};
    const SystemLanguage language = Device::Language();
    if (language != SystemLanguage::English && language != SystemLanguage::Other) std::swap(sites[0], sites[1]);
    return sites;
}

/// Stores today as the day of the last reset, and returns whether that is a change.
bool StoreResetDay(const DateTime& today) {
    const int date = ParseInt(today.Text("yyyyMMdd"));
    // A record without the date falls back to today's, leaving the day number to decide. With both
    // stored, the same day number a month later still counts as a change. The comparison must
    // precede the `SetInt` calls, which overwrite what it reads.
    const bool changed =
        SaveDataManager::GetInt(kResetDayKey) != today.day || SaveDataManager::GetInt(kResetDateKey, date) != date;
    SaveDataManager::SetInt(kResetDayKey, today.day);
    SaveDataManager::SetInt(kResetDateKey, date);
    return changed;
}

}  // namespace

// The clock

std::int64_t TimeStampTimerManager::GetTimeStamp(bool bflag) { return Corrected(DeviceTimeThisFrame(), bflag); }

std::int64_t TimeStampTimerManager::GetTimeStamp(const DateTime& time, bool bflag) {
    return Corrected(static_cast<double>(time.UtcToUnix()), bflag);
}

DateTime TimeStampTimerManager::GetDateTime() { return DateTime::Local(GetTimeStamp(true)); }

DateTime TimeStampTimerManager::GetDateTime(std::int64_t timeStamp, bool bflag) {
    return DateTime::Utc(bflag ? timeStamp : timeStamp / 1000);
}

DateTime TimeStampTimerManager::GetNexkWeekToDay(const DateTime& current, DayOfWeek nextWeekDay, int hource) {
    if (hource < 0 || hource > 23) throw Error("hource < 0 || hource > 23");
    int days = (static_cast<int>(nextWeekDay) - static_cast<int>(DateTimeTools::WeekdayOf(current)) + 7) % 7;
    // From a Wednesday to a Monday the line above gives (1 - 3 + 7) % 7 = 5 days. On the weekday
    // itself it gives 0, which holds only before the hour: at 9:00 with `hource` 9 the result is a
    // week later.
    if (days == 0 && current.hour >= hource) days = 7;
    const DateTime next{current.year, current.month, current.day + days, hource};
    return DateTimeTools::AddSeconds(next, -DateTimeTools::BaseUtcOffset(current.year));
}

std::string TimeStampTimerManager::GetCountdownString(std::int64_t totalSec) {
    if (totalSec < kSecondsPerDay) return GetCountdownString(totalSec, "{hh}:{mm}:{ss}");
    return GetCountdownString(totalSec, Localised(text::kDaysHoursMinutes, "{d}", "{hh}", "{mm}"));
}

std::string TimeStampTimerManager::GetCountdownString(std::int64_t totalSec, std::string_view format) {
    if (format.data() == nullptr) throw Error("missing argument: format");
    if (format == "auto") return GetCountdownString(totalSec);
    // Hours take in whole days unless the format shows them apart: 90000 seconds are 1 hour beside
    // {d}, but 25 hours without it.
    const std::int64_t hours = (HasText(format, "{d}") ? totalSec % kSecondsPerDay : totalSec) / kSecondsPerHour;
    const std::int64_t minutes = totalSec / kSecondsPerMinute % 60;
    const std::int64_t seconds = totalSec % 60;
    const std::pair<const char*, std::string> tokens[] = {
        {"{d}", ToText(totalSec / kSecondsPerDay)},
        {"{hh}", PadTwo(hours)},
        {"{h}", ToText(hours)},
        {"{mm}", PadTwo(minutes)},
        {"{m}", ToText(minutes)},
        {"{ss}", PadTwo(seconds)},
        {"{s}", ToText(seconds)},
        {"{S}", "0"},
    };
    std::string text(format);
    for (const auto& [token, value] : tokens) text = Replace(text, token, value);
    return text;
}

// Life cycle

void TimeStampTimerManager::OnEnable() { UpdateManager::RegistLogic(this); }

void TimeStampTimerManager::Init() {
    EventCenter::AddlistenerOnce(MyEventType::AfterGameConfigLoaded, this,
                                 &TimeStampTimerManager::InitAfterGameConfigLoaded);
}

void TimeStampTimerManager::InitAfterGameConfigLoaded() {
    Object()->KeepAcrossScenes();
    ResetEveryDayCount();
}

// Either change of focus drops the online state and the frame's stored reading. On return the
// pending `m_successful` is passed on again, so a request still unanswered keeps its callback.
void TimeStampTimerManager::OnApplicationFocus(bool focused) {
    iNetworkState = NetworkState::Offline;
    inBackground = !focused;
    m_currentFrame = kNoFrame;
    if (focused) {
        Log::Info("Loading:: 网络检测5");
        GetNetWorkTime(m_successful);
        Log::Info("Loading:: 网络检测6");
    } else {
        bOnlineChecking = true;
        UpdateManager::UnRegistLogic(this);
    }
}

// Network time

void TimeStampTimerManager::GetNetWorkTime(Action<> successful) {
    m_successful = std::move(successful);
    if (DebugPlayerLog::Able && !DebugPlayerLog::Instance().NetworkTime) {
        ResumeTimers();
    } else if (!bChecking) {
        // During a running fetch only the callback is replaced; that fetch calls the newest one
        // when it succeeds, and the earlier one is dropped.
        StartTask(FetchNetworkTime());
    }
}

void TimeStampTimerManager::Retry() {
    Log::Info("Loading:: 网络检测7");
    GetNetWorkTime(m_successful);
    Log::Info("Loading:: 网络检测8");
}

// Tries the sites in turn, moving on when a reply fails or its date can't be read. If neither
// works, `m_successful` stays stored for `Retry` or the next return of focus, and the retry window
// opens unless a game is being played.
Task TimeStampTimerManager::FetchNetworkTime() {
    const auto sites = TimeSites();
    bChecking = true;
    for (const std::string& site : sites) {
        const Shared<HttpCall> call = Http::Get(site, kRequestTimeout);
        co_await Http::Reply(call);
        if (call->Response().Failed() || !CorrectClock(call->Response().Header("DATE"))) continue;
        // Cleared before `ResumeTimers`, because its callback may ask for the time again, and a
        // set flag would keep that request from starting a fetch.
        bChecking = false;
        if (UIManager::GetUI(kRetryWindow)) UIManager::CloseUIWindow(kRetryWindow, true);
        ResumeTimers();
        co_return;
    }
    bChecking = false;
    iNetworkState = NetworkState::Offline;
    if (GameManager::IsGameing()) co_return;
    Log::Info("无网提示");
    UIManager::OpenUIWindow(kRetryWindow, nullptr, true, {Action<>(this, &TimeStampTimerManager::Retry), true});
}

bool TimeStampTimerManager::CorrectClock(const std::optional<std::string>& date) {
    const auto serverTime = date ? DateTimeTools::FormattingGMT(*date) : std::nullopt;
    if (!serverTime) {
        Log::Info("DATE is null");
        return false;
    }
    // Taken against the raw device clock, so a new correction replaces the old one instead of
    // adding to it: server 1000, device 990.5, offset 9.5.
    timeOffset = static_cast<double>(*serverTime) - Calendar::Now();
    const DateTime now = GetDateTime();
    Log::Info("时差   ==> " + ToText(timeOffset));
    Log::Info(Format("校准后的时间 == 》 {0} {1} {2} {3} {4}", now.year, now.month, now.day, now.hour, now.minute));
    return true;
}

void TimeStampTimerManager::ResumeTimers() {
    iNetworkState = NetworkState::Online;
    bOnlineChecking = false;
    UpdateManager::RegistLogic(this);
    // Emptied before the call, so a callback that sets a new one through `GetNetWorkTime` doesn't
    // have it wiped afterwards.
    std::exchange(m_successful, nullptr)();
}

// Timers

Shared<TimeStampTimer> TimeStampTimerManager::AddTimer(std::string name, int sec, Action<> complete,
                                                       Ref<Component> owner) {
    return AddTimer(std::move(name), GetTimeStamp(true) + sec, std::move(complete), owner);
}

Shared<TimeStampTimer> TimeStampTimerManager::AddTimer(std::string name, std::int64_t endTime, Action<> complete,
                                                       Ref<Component> owner) {
    if (name.empty()) throw Error("missing argument: name");
    if (!complete) throw Error("missing argument: complete");
    for (const Shared<TimeStampTimer>& other : m_list.List()) {
        // The same name is allowed under different owners; `GetTimer` ignores owners and returns
        // the first match.
        if (other->Name == name && other->Owner == owner) throw Error("Alerady Has Same Timer Name:" + name);
    }
    const Shared<TimeStampTimer> timer = CreateTimer();
    timer->Init(std::move(name), GetTimeStamp(true), endTime, std::move(complete), owner);
    m_list.Add(timer);
    return timer;
}

Shared<TimeStampTimer> TimeStampTimerManager::GetTimer(std::string_view name) const {
    for (const Shared<TimeStampTimer>& timer : m_list.List()) {
        if (timer->Name == name) return timer;
    }
    return nullptr;
}

void TimeStampTimerManager::RemoveTimer(Shared<TimeStampTimer> timer) {
    // A second removal ends here, so a timer can't be queued twice. `CheckTimers` relies on this
    // when a callback has already removed its own timer.
    if (!Contains(m_list.List(), timer)) return;
    m_list.Remove(timer);
    m_toRelase.push_back(std::move(timer));
}

void TimeStampTimerManager::RemoveAllTimer(std::string_view name) {
    while (const Shared<TimeStampTimer> timer = GetTimer(name)) RemoveTimer(timer);
}

Shared<TimeStampTimer> TimeStampTimerManager::CreateTimer() { return TakeUnheldTimer(m_pool); }

void TimeStampTimerManager::ReleaseTimer(Shared<TimeStampTimer> timer) { m_pool.Release(std::move(timer)); }

void TimeStampTimerManager::IUpdate() {
    m_timeD += UpdateManager::LogicFrameTime;
    if (m_timeD < kCheckInterval) return;
    // Keeps the remainder: 0.6 leaves 0.1 towards the next check. A long step causes one check per
    // update, not several at once.
    m_timeD -= kCheckInterval;
    CheckTimers();
}

void TimeStampTimerManager::CheckTimers() {
    const std::int64_t now = GetTimeStamp(true);
    for (const Shared<TimeStampTimer>& timer : m_list.TempList()) {
        if (now < timer->EndTime) continue;
        Guard("timer " + timer->Name, [&] { timer->Run(); });
        // Follows `Run` even when that skipped the callback for an inactive owner, so such a timer
        // is dropped rather than postponed.
        RemoveTimer(timer);
    }
    for (const Shared<TimeStampTimer>& timer : std::exchange(m_toRelase, {})) ReleaseTimer(timer);
}

void TimeStampTimerManager::ResetEveryDayCount() {
    const DateTime today = GetDateTime();
    const std::int64_t midnight = DateTime{today.year, today.month, today.day + 1}.LocalToUnix();
    // When the midnight timer calls this itself, it is still in the list, and `AddTimer` would
    // throw on the repeated name without this removal.
    RemoveAllTimer(kMidnightTimer);
    everyDayCountDownTimer = AddTimer(kMidnightTimer, midnight, {this, &TimeStampTimerManager::ResetEveryDayCount});
    // Comes last, so listeners already find the new day stored and the next midnight timer armed.
    if (StoreResetDay(today)) EventCenter::Broadcast(MyEventType::NewDay);
}

}  // namespace game
