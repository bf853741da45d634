#pragma once

#include "foundation/update/update_able.h"

namespace game {

/// A ticker that calls back at its first tick and then every so many ticks, until the callback's owner is gone.
class UpdateAction : public SharedObject, public IUpdateAble {
public:
    explicit UpdateAction(Action<> action = nullptr, int space = 1) { Set(std::move(action), space); }

    void Set(Action<> action, int space = 1);
    void IUpdate() override;

private:
    Action<> action;
    int spaceFrame = 1;
    int curFrame = 0;
};

/// A ticker for the logic list that calls `action` every `space` seconds. After `length` seconds (never, for 0 or less)
/// it calls `complete` and leaves the list.
class UpdateSpaceTimeAction : public SharedObject, public IUpdateAble, public ITimeScaleAble {
public:
    UpdateSpaceTimeAction() = default;
    UpdateSpaceTimeAction(float space, float length, Action<> action, Action<> complete = nullptr);

    /// Leaves its clocks and its time scale as they are.
    void Set(float space, float length, Action<> action, Action<> complete = nullptr);
    void IUpdate() override;
    float TimeScale() const override { return timeScale; }
    void SetTimeScale(float scale) override { timeScale = scale; }

    float space = 0;
    float length = 0;
    float current = 0;       ///< Seconds lived.
    float currentSpace = 0;  ///< Seconds since the last call of `action`.

private:
    Action<> action;
    Action<> complete;
    float timeScale = 1;
};

}  // namespace game
