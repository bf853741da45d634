/*
 * Checks game time that is corrected by a server's date, and what depends on it: time stamps,
 * named timers, the daily reset and the countdown labels. The fixture answers both time sites
 * locally and collects requests in asked and callbacks in ran, so a single string shows what
 * happened and in which order. A test that needs a confirmed clock calls Fetch first, then moves
 * the calendar or runs frames and compares.
 */
#include <cstdlib>

#include "engine/platform/device.h"
#include "engine/platform/http.h"
#include "engine/platform/settings.h"
#include "engine/widgets/text.h"
#include "foundation/events/event_center.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/time/time_stamp_timer_component.h"
#include "foundation/time/time_stamp_timer_manager.h"
#include "foundation/time/timer_component.h"
#include "foundation/util/common.h"
#include "playerdata/save/save_data_manager.h"
#include "services/console/debug_player_log.h"
#include "support/engine_fixture.h"

namespace game {
namespace {

using Clock = TimeStampTimerManager;

// POSIX zone strings count westward, so "CST-8" is eight hours ahead of UTC. The C library takes
// up the changed variable at tzset.
void SetZone(const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
}

class CorrectedClock : public engine::testing::EngineFixture {
protected:
    CorrectedClock() {
        SetZone("CST-8");
        SaveDataManager::Load();
        LanguageManager::Instance().LoadLanguageData();
        Settings::Set("time.globalSite", "local:/global");
        Settings::Set("time.chineseSite", "local:/chinese");
        // Each reply carries a Date header, even with a failing status. It holds the test's own
        // text for that address if there is one, otherwise the calendar's time plus serverLead.
        Http::SetLocalServer([this](const HttpRequest& request) {
            asked += request.url;
            const std::string date = dates.ValueOr(request.url, FormatHttpDate(Calendar::UnixSeconds() + serverLead));
            return HttpResponse{.status = status, .headers = {{"Date", date}}};
        });
        EventCenter::Addlistener(MyEventType::NewDay, this, [this] { ++newDays; });
    }

    Action<> Note(std::string text) {
        return [this, text] { ran += text; };
    }
    void Fetch() {
        Clock::Instance().GetNetWorkTime(Note("fetched "));
        RunFrames(6);
    }
    // Moves the calendar while the app has no focus and runs no frame, so the jump is met on the
    // return of focus.
    void Leave(double seconds) {
        engine->SetFocused(false);
        Calendar::Advance(seconds);
        engine->SetFocused(true);
    }
    void SetLocalTime(const DateTime& time) {
        Calendar::StartStepping(static_cast<double>(time.LocalToUnix()));
        // The stamp stands still within a frame, so one has to run before the new time shows.
        RunFrames();
    }

    int status = 200;
    int serverLead = 0;
    OrderedMap<std::string, std::string> dates;
    std::string asked;
    std::string ran;
    int newDays = 0;
};

TEST_F(CorrectedClock, FollowsTheServerAndStandsStillWithinAFrame) {
    serverLead = 3600;
    Fetch();
    EXPECT_EQ(asked + " " + ran, "/global fetched ");
    EXPECT_TRUE(Clock::Instance().INetworkState() && !Clock::Instance().bOnlineChecking);
    const std::int64_t stamp = Clock::GetTimeStamp(true);
    EXPECT_EQ(stamp, kStartTime + 3600);
    EXPECT_EQ(DateTimeTools::Now().Text("yyyyMMdd HH"), "20270115 17");

    // No frame runs after this step, so both forms of the stamp, seconds and milliseconds, stay
    // put. The return of focus in Leave then brings in both steps at once: 100 + 100 = 200.
    Calendar::Advance(100);
    EXPECT_EQ(Clock::GetTimeStamp(true), stamp);
    EXPECT_EQ(Clock::GetTimeStamp(false) / 1000, stamp);
    Leave(100);
    EXPECT_EQ(Clock::GetTimeStamp(true), stamp + 200);
}

// With the device set to Chinese the Chinese site is asked first and the global one after it
// fails. When neither date can be read, the callback is held back and the offset stays 0.
TEST_F(CorrectedClock, AnUnreadableDateFailsThatSiteAndLeavesTheOffset) {
    Device::SetLanguage(SystemLanguage::ChineseTraditional);
    dates = {{"/global", "Someday GMT"}, {"/chinese", "soon"}};
    Fetch();
    EXPECT_EQ(asked + ran, "/chinese/global");
    EXPECT_EQ(Clock::timeOffset, 0);
    EXPECT_FALSE(Clock::Instance().INetworkState());
    EXPECT_TRUE(Logged("无网提示"));

    dates.Remove("/global");
    Clock::Instance().Retry();
    // The second Retry finds a check already under way and adds no request, so each site is asked
    // just once more. The callback given to the first fetch is still waiting and runs now.
    Clock::Instance().Retry();
    RunFrames(6);
    EXPECT_EQ(asked + " " + ran, "/chinese/global/chinese/global fetched ");
}

TEST_F(CorrectedClock, ReadsEachFormOfDate) {
    const std::int64_t stamp = DateTime{2026, 12, 18, 3, 48, 28}.UtcToUnix();
    // All five name the same instant. 09:18:28 at +05:30 is 03:48:28 UTC, and the two forms
    // without a zone are read as local time, where 11:48:28 less eight hours gives the same.
    for (const char* text : {"Fri, 18 Dec 2026 03:48:28 GMT", "Fri, 18 Dec 2026 09:18:28 GMT+05:30",
                             "Fri, 18 Dec 2026 03:48:28 +0000", "2026-12-18 11:48:28", "2026/12/18 11:48:28"}) {
        EXPECT_EQ(DateTimeTools::FormattingGMT(text), stamp) << text;
    }
    // Text that is empty, incomplete or names an impossible day gives no value instead of a wrong
    // stamp.
    for (const char* text : {"", "+0", "GMT", "2026-02-30 11:48:28", "Fri, 18 Dec 2026 03:48:28 +0x"}) {
        EXPECT_EQ(DateTimeTools::FormattingGMT(text), std::nullopt) << text;
    }
}

TEST_F(CorrectedClock, TimersWaitAfterAReturnUntilTheClockIsConfirmed) {
    Fetch();
    Clock::Instance().AddTimer("Tea", 60, Note("tea "));
    // The timer's 60 seconds are long over after 600 away, but the failing status keeps the check
    // open and the timer waiting. It runs only once a retry succeeds.
    status = 503;
    Leave(600);
    RunSeconds(2);
    EXPECT_EQ(ran, "fetched ");
    EXPECT_TRUE(Clock::Instance().bOnlineChecking);

    status = 200;
    Clock::Instance().Retry();
    RunSeconds(1);
    EXPECT_EQ(ran, "fetched tea ");
}

TEST_F(CorrectedClock, TimersResumeWithoutAFetchWhenTheConsoleTurnsItOff) {
    DebugPlayerLog::Able = true;
    // With network time off, the return starts no check, so asked stays empty and the overdue
    // timer runs at once.
    DebugPlayerLog::Instance().NetworkTime = false;
    Clock::Instance().AddTimer("Tea", 60, Note("tea "));
    Leave(600);
    EXPECT_FALSE(Clock::Instance().bOnlineChecking);
    RunSeconds(1);
    EXPECT_EQ(asked + ran, "tea ");
}

// A name may be used once per owner, with no owner counting as one more. At the end, a disabled
// owner keeps its callback from running but a destroyed one does not, and a timer whose callback
// throws is still removed, at the cost of one fault.
TEST_F(CorrectedClock, TimersAreKnownByNameAndOwner) {
    Clock& clock = Clock::Instance();
    const Ref<Component> asleep = SceneObject::Create("Asleep")->AddComponent<Component>();
    const Ref<Component> gone = SceneObject::Create("Gone")->AddComponent<Component>();
    const auto first = clock.AddTimer("Tea", 0, [] { throw Error("spilt"); });
    EXPECT_THROW(clock.AddTimer("Tea", 0, Note("twice ")), Error);
    clock.AddTimer("Tea", 0, Note("asleep "), asleep);
    clock.AddTimer("Tea", 0, Note("gone "), gone);
    clock.AddTimer("Cake", 0, Note("cancelled "));
    clock.RemoveAllTimer("Cake");
    EXPECT_TRUE(clock.GetTimer("Tea") == first);

    asleep->SetEnabled(false);
    gone->Object()->Destroy();
    RunSeconds(0.6f);
    EXPECT_EQ(ran, "gone ");
    EXPECT_EQ(TakeFaults().size(), 1u);
    EXPECT_FALSE(clock.GetTimer("Tea"));
    EXPECT_EQ(first->EndTime, 0);
}

TEST_F(CorrectedClock, ANewDayComesAtTheCorrectedMidnightInAnyZone) {
    // The corrected clock is two seconds behind, so from 23:59:58 its midnight comes after four
    // seconds: not within the first three, but within six.
    serverLead = -2;
    Fetch();
    int day = 10;
    for (const char* zone : {"LINT-14", "UTC0", "SST11"}) {
        SetZone(zone);
        // Each pass moves on two days, from the 12th to the 14th and 16th, because the pass before
        // has already recorded the day after its own.
        SetLocalTime({2027, 3, day += 2, 23, 59, 58});
        Clock::Instance().ResetEveryDayCount();
        // Cleared after the reset, so that only the coming midnight is counted.
        newDays = 0;
        RunSeconds(3);
        EXPECT_EQ(newDays, 0) << zone;
        RunSeconds(3);
        EXPECT_EQ(newDays, 1) << zone;
        EXPECT_EQ(SaveDataManager::GetInt("CurrentResetDay"), day + 1) << zone;
    }
}

TEST_F(CorrectedClock, ANewDayComesAfterExactlyAMonthButNotForAnOlderRecordOfToday) {
    // The record holds only the day of the month. The test starts on 15 January, so 15 counts as
    // today, yet 31 days later it is 15 February and the same number must not hide the new day.
    SaveDataManager::SetInt("CurrentResetDay", 15);
    Fetch();
    EventCenter::Broadcast(MyEventType::AfterGameConfigLoaded);
    EXPECT_EQ(newDays, 0);
    Leave(31 * kSecondsPerDay);
    RunSeconds(1);
    EXPECT_EQ(DateTimeTools::Today(), "20270215");
    EXPECT_EQ(newDays, 1);
}

TEST_F(CorrectedClock, FormatsCountdownsAndDates) {
    LanguageManager::Instance().LoadLanguageData(LanguageType::English);
    const struct {
        int seconds;
        const char* format;
        const char* text;
    } cases[] = {{3725, "{hh}:{mm}:{ss}", "01:02:05"},
                 {90061, "{d}-{hh}:{mm}", "1-01:01"},
                 {90061, "{h}h {m} {s} {S}", "25h 1 1 0"},
                 {59, "auto", "00:00:59"},
                 {86400, "auto", "1d 00h 00m"}};
    for (const auto& [seconds, format, text] : cases) EXPECT_EQ(Clock::GetCountdownString(seconds, format), text);

    // The hour asked for is local and the result is UTC. At 12:30 on Friday, 13:00 is still to
    // come and gives 05:00 UTC that day, while 12:00 has passed and moves to the next Friday.
    // Monday at 0:00 local is Sunday 16:00 UTC.
    const DateTime friday{2026, 12, 25, 12, 30};
    EXPECT_EQ(Clock::GetNexkWeekToDay(friday, DayOfWeek::Friday, 13), (DateTime{2026, 12, 25, 5}));
    EXPECT_EQ(Clock::GetNexkWeekToDay(friday, DayOfWeek::Friday, 12), (DateTime{2027, 1, 1, 4}));
    EXPECT_EQ(Clock::GetNexkWeekToDay(friday, DayOfWeek::Monday, 0), (DateTime{2026, 12, 27, 16}));
    EXPECT_THROW(Clock::GetNexkWeekToDay(friday, DayOfWeek::Monday, 24), Error);

    // 01:00 on the 29th, eight hours ahead of UTC, is 17:00 on the 28th in UTC, which is the day
    // the uncorrected stamp gives in the last check.
    SetLocalTime({2028, 2, 29, 1});
    Clock::timeOffset = kSecondsPerDay;
    EXPECT_EQ(Common::GetDateyyyMMdd(), "20280229");
    EXPECT_EQ(Common::GetTimeyyyyMMddBySecond(Common::GetTimeStampNowI()), "20280229");
    EXPECT_EQ(Common::GetTimeyyyyMMddBySecond(Calendar::UnixSeconds()), "20280228");
}

class ClockLabels : public CorrectedClock {
protected:
    template <class T>
    Ref<T> MakeLabel() {
        const Ref<T> label = text->Object()->AddComponent<T>();
        label->DisplayTargetText = text;
        return label;
    }

    // Initialised after the base constructor, so the saves and the language data are loaded by
    // then.
    Ref<Text> text = SceneObject::Create("Label")->AddComponent<Text>();
};

TEST_F(ClockLabels, AGameClockCountsDownAndFreezesInThePause) {
    const auto label = MakeLabel<TimerComponent>();
    label->StartTimer(90061);
    EXPECT_EQ(text->GetText(), "01:01:01");
    // Without the flag the label drops the whole day from 90061 seconds; with it the day is put in
    // front.
    label->flag = true;
    label->StartTimer(90061);
    EXPECT_EQ(text->GetText(), "01 - 01:01:01");

    // The five paused seconds do not count: 3.2 less 1.1 leaves 2.1, shown as 2. Running past zero
    // disables the label.
    label->StartTimer(3.2f);
    EventCenter::Broadcast(MyEventType::GamePause, true);
    RunSeconds(5);
    EventCenter::Broadcast(MyEventType::GamePause, false);
    RunSeconds(1.1f);
    EXPECT_EQ(text->GetText(), "00:00:02");
    RunSeconds(3);
    EXPECT_FALSE(label->IsEnabled());
}

TEST_F(ClockLabels, AGameClockCountsUpToJustPastItsTarget) {
    const auto label = MakeLabel<TimerComponent>();
    label->Reduce = false;
    label->StartTimer(0, 2);
    RunSeconds(5);
    // Counting up stops about one second beyond the target of 2, give or take two frames. A start
    // beyond the target, 9 against 4, is brought back to the target.
    EXPECT_NEAR(label->Second, 3, 2 * kFrame);
    label->StartTimer(9, 4);
    RunSeconds(1);
    EXPECT_EQ(label->Second, 4);
}

// An unknown name throws and leaves the label disabled. A known timer runs from the moment it is
// added, but the label stays blank until the clock is confirmed, so it first shows 4 of the 5
// seconds.
TEST_F(ClockLabels, ATimerIsShownFromConfirmationUntilItEnds) {
    const auto label = MakeLabel<TimeStampTimerComponent>();
    EXPECT_THROW(label->SetTimer("Tea"), Error);
    EXPECT_FALSE(label->IsEnabled());

    Clock::Instance().AddTimer("Tea", 5, Note("tea"));
    label->SetTimer("Tea");
    RunSeconds(1);
    EXPECT_EQ(text->GetText(), "");
    Fetch();
    RunSeconds(0.2f);
    EXPECT_EQ(text->GetText(), "00:00:04");
    RunSeconds(5);
    EXPECT_FALSE(label->IsEnabled());
}

}  // namespace
}  // namespace game
