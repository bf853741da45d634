/*
 * Moves a number of seconds up or down by the frame time and writes it to a label. `StartTimer`
 * sets the start and shows it at once; `Update` then counts until a limit is reached, while
 * `GamePause` events, heard from `Awake` to `OnDestroy`, hold it still.
 */
#include "foundation/time/timer_component.h"

#include <limits>

#include "engine/widgets/text.h"
#include "foundation/events/event_center.h"
#include "foundation/time/date_time_tools.h"

namespace game {

REGISTER_COMPONENT(TimerComponent);

namespace {

constexpr float kNoTarget = -1;
constexpr double kTicksPerSecond = 10'000'000;

// Gives "01 - 01:01:01" for 90061 seconds and "01:01:01" for 3661.
std::string DayForm(std::int64_t seconds) {
    const std::int64_t days = seconds / kSecondsPerDay;
    const std::string clock = PadTwo(seconds / kSecondsPerHour % 24) + ":" + PadTwo(seconds / kSecondsPerMinute % 60) +
                              ":" + PadTwo(seconds % 60);
    return days > 0 ? PadTwo(days) + " - " + clock : clock;
}

}  // namespace

void TimerComponent::Describe(Fields& fields) {
    fields("Second", Second);
    fields("Reduce", Reduce);
    fields("targetValue", targetValue);
    fields("UpdateSpace", UpdateSpace);
    fields("DisplayTargetText", DisplayTargetText);
    fields("TimeFormat", TimeFormat);
    fields("flag", flag);
}

void TimerComponent::Awake() { EventCenter::Addlistener(MyEventType::GamePause, this, &TimerComponent::OnGamePause); }

void TimerComponent::OnDestroy() {
    EventCenter::Removelistener(MyEventType::GamePause, this, &TimerComponent::OnGamePause);
}

void TimerComponent::StartTimer(float sec) {
    Second = sec;
    targetValue = kNoTarget;
    m_times = 0;
    SetEnabled(true);
    Refresh();
}

void TimerComponent::StartTimer(float sec, float target) {
    if (sec > target) m_gamePause = true;
    StartTimer(std::min(sec, target));
    // Set after the call, because the one-argument `StartTimer` clears the target.
    targetValue = target;
}

void TimerComponent::Update() {
    // With a target of 10 counting stops at 11; a target of 0 or less sets no limit.
    if (m_gamePause || (targetValue > 0 && Second >= targetValue + 1)) return;
    Second += Reduce ? -Time::Delta() : Time::Delta();
    // Returns before `Refresh`, so the last text stays on the label when a countdown ends.
    if (Second <= 0 || Second >= std::numeric_limits<float>::max()) return SetEnabled(false);
    m_times += Time::Delta();
    if (m_times < UpdateSpace) return;
    m_times -= UpdateSpace;
    Refresh();
}

void TimerComponent::Refresh() {
    const std::int64_t seconds = TruncateToInt64(Second);
    if (flag) {
        DisplayTargetText->SetText(DayForm(seconds));
    } else if (seconds < 0) {
        const std::int64_t ticks = TruncateToInt64(static_cast<double>(seconds) * kTicksPerSecond);
        Log::Error(Format("时间转换失败:{0}, {1}", ticks, "a time of day cannot be negative"));
    } else {
        // Whole days are dropped here: 90000 seconds show as 01:00:00 in the default format.
        DisplayTargetText->SetText(DateTime::Utc(seconds % kSecondsPerDay).Text(TimeFormat));
    }
}

}  // namespace game
