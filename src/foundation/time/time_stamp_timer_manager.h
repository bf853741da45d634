#pragma once

#include "foundation/collections/list_safety.h"
#include "foundation/singletons/base_singlton.h"
#include "foundation/time/date_time_tools.h"
#include "foundation/time/time_stamp_timer.h"
#include "foundation/update/update_able.h"

namespace game {

/// The game's calendar: the device's clock, corrected by a web server's. It runs named timers on that clock, which wait
/// from a loss of focus until the clock is confirmed again, and it announces each new day.
class TimeStampTimerManager : public BaseSinglton<TimeStampTimerManager>, public IUpdateAble {
public:
    // The clock. `bflag` chooses between seconds (true) and milliseconds.

    /// The corrected Unix time. It stands still within a frame.
    static std::int64_t GetTimeStamp(bool bflag = true);
    /// `time` read as UTC, plus the correction.
    static std::int64_t GetTimeStamp(const DateTime& time, bool bflag = true);
    /// The corrected local date and time.
    static DateTime GetDateTime();
    /// A stamp as UTC, without correction.
    static DateTime GetDateTime(std::int64_t timeStamp, bool bflag = true);
    /// The next time that it is `hource` o'clock on that weekday, less the zone's base offset from UTC.
    static DateTime GetNexkWeekToDay(const DateTime& current, DayOfWeek nextWeekDay, int hource);

    /// "01:02:05", or the localised form with days from one day up.
    static std::string GetCountdownString(std::int64_t totalSec);
    /// Fills {d}, {hh}, {h}, {mm}, {m}, {ss}, {s} and {S}. "auto" is the form above.
    static std::string GetCountdownString(std::int64_t totalSec, std::string_view format);

    // Network time

    /// Asks the time sites. `successful` is called once one has answered, if need be after the player's retries.
    void GetNetWorkTime(Action<> successful);
    void Retry();
    /// Whether the last fetch succeeded.
    bool INetworkState() const { return iNetworkState == NetworkState::Online; }

    // Timers, which are tested twice a second of logic time

    /// Due in `sec` seconds. Throws if that owner already has a timer of that name.
    Shared<TimeStampTimer> AddTimer(std::string name, int sec, Action<> complete, Ref<Component> owner = nullptr);
    /// The same, but due at a Unix second.
    Shared<TimeStampTimer> AddTimer(std::string name, std::int64_t endTime, Action<> complete,
                                    Ref<Component> owner = nullptr);
    /// The first active timer of that name, or nothing.
    Shared<TimeStampTimer> GetTimer(std::string_view name) const;
    void RemoveTimer(Shared<TimeStampTimer> timer);
    void RemoveAllTimer(std::string_view name);
    Shared<TimeStampTimer> CreateTimer();
    void ReleaseTimer(Shared<TimeStampTimer> timer);

    void Init() override;
    void InitAfterGameConfigLoaded();
    /// Arms the midnight timer, and broadcasts `NewDay` if the date is not that of the last reset.
    void ResetEveryDayCount();
    void IUpdate() override;

    /// The server's time less the device's, in seconds.
    static inline double timeOffset = 0;
    /// The clock is not confirmed: from the start, and from each loss of focus, until a fetch succeeds.
    bool bOnlineChecking = true;

private:
    enum class NetworkState { Unknown = -1, Online = 1, Offline = 2 };

    void OnEnable() override;
    void OnApplicationFocus(bool focused) override;

    Task FetchNetworkTime();
    /// Returns whether the Date value of a site's reply was there and could be read.
    bool CorrectClock(const std::optional<std::string>& date);
    void ResumeTimers();
    void CheckTimers();

    NetworkState iNetworkState = NetworkState::Unknown;
    bool bChecking = false;  ///< A fetch is under way.
    Action<> m_successful;

    ListSafety<Shared<TimeStampTimer>> m_list;
    std::vector<Shared<TimeStampTimer>> m_toRelase;  ///< They go back to the pool after the next check.
    PlainPool<TimeStampTimer> m_pool;
    Shared<TimeStampTimer> everyDayCountDownTimer;
    float m_timeD = 0;  ///< Logic time since the last check.
};

}  // namespace game
