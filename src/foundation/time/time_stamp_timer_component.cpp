/*
 * Refreshes a label from a timer that the manager runs. `SetTimer` picks the timer and enables
 * `Update`, which rewrites the text once `UpdateSpace` seconds have gathered and disables the
 * component when the timer is overdue.
 */
#include "foundation/time/time_stamp_timer_component.h"

#include <limits>

#include "engine/widgets/text.h"
#include "foundation/time/time_stamp_timer_manager.h"

namespace game {

REGISTER_COMPONENT(TimeStampTimerComponent);

void TimeStampTimerComponent::Describe(Fields& fields) {
    fields("UpdateSpace", UpdateSpace);
    fields("DisplayTargetText", DisplayTargetText);
    fields("TimeFormat", TimeFormat);
}

void TimeStampTimerComponent::SetTimer(const std::string& name) {
    timer = TimeStampTimerManager::Instance().GetTimer(name);
    // Set before the throw, so a failed lookup leaves the component disabled.
    SetEnabled(static_cast<bool>(timer));
    if (!timer) throw Error("[TimeStampTimerComponent] Timer Not Found:" + name);
    m_times = 0;
}

void TimeStampTimerComponent::SetTimer(Shared<TimeStampTimer> shown) {
    timer = std::move(shown);
    SetEnabled(static_cast<bool>(timer));
    if (!timer) throw Error("[TimeStampTimerComponent] Timer == Null");
    m_times = 0;
}

void TimeStampTimerComponent::Update() {
    if (!timer) return SetEnabled(false);
    // Offline the label freezes but stays enabled, so it picks up again once the clock is
    // confirmed.
    if (!TimeStampTimerManager::Instance().INetworkState()) return;
    const int totalSec = timer->LestSecond();
    if (totalSec < 0 || totalSec == std::numeric_limits<int>::max()) return SetEnabled(false);
    m_times += Time::Delta();
    if (m_times < UpdateSpace) return;
    m_times -= UpdateSpace;
    DisplayTargetText->SetText(TimeStampTimerManager::GetCountdownString(totalSec, TimeFormat));
}

}  // namespace game
