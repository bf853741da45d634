#pragma once

#include "foundation/pools/plain_pool.h"

namespace game {

/// A named action that is due at a second of the corrected clock.
class TimeStampTimer : public IPoolAble {
public:
    void Init(std::string name, std::int64_t startTime, std::int64_t endTime, Action<> complete, Ref<Component> owner);
    /// Calls `Complete`, unless it has an owner that is there but inactive or disabled.
    void Run();
    /// The seconds left; negative once it is overdue.
    int LestSecond() const;
    void Reset() { Init({}, 0, 0, nullptr, nullptr); }
    void Release() override { Reset(); }

    std::string Name;
    Ref<Component> Owner;
    std::int64_t StartTime = 0;
    std::int64_t EndTime = 0;
    Action<> Complete;
};

}  // namespace game
