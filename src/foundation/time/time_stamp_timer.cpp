/*
 * Holds one named timer's deadline and callback. It doesn't watch for the deadline itself: the
 * manager compares `EndTime` with the corrected clock and calls `Run` once that time is reached.
 */
#include "foundation/time/time_stamp_timer.h"

#include "foundation/time/time_stamp_timer_manager.h"

namespace game {

void TimeStampTimer::Init(std::string name, std::int64_t startTime, std::int64_t endTime, Action<> complete,
                          Ref<Component> owner) {
    Name = std::move(name);
    StartTime = startTime;
    EndTime = endTime;
    Complete = std::move(complete);
    Owner = owner;
}

void TimeStampTimer::Run() {
    if (!Owner || Owner->IsActiveAndEnabled()) Complete();
}

int TimeStampTimer::LestSecond() const {
    return TruncateToInt(static_cast<double>(EndTime - TimeStampTimerManager::GetTimeStamp(true)));
}

}  // namespace game
