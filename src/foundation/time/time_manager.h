#pragma once

#include "foundation/pools/plain_pool.h"
#include "foundation/update/update_able.h"

namespace game {

/// A countdown that calls back once, or a number of times. `MyTimeManager` advances those that it hands out; any other
/// is advanced by its owner through `CountTime`.
class TimeManager : public ITimeScaleAble, public IPoolAble {
public:
    static Shared<TimeManager> Create();
    static void Release(Shared<TimeManager> timer);
    void Release() override;

    void StartCountTime(float time, Action<> action, bool isLooping = false, int loopTime = 1);
    /// Back to the start, running but paused.
    void NewStart();
    /// Counts `time` seconds, and returns whether that completed a cycle. What overshoots the cycle is dropped.
    bool CountTime(float time);
    /// Calls back under a guard.
    void Invoke();

    float Remaining() const { return totalTime - currTime; }
    bool IsPause() const { return isPause; }
    void SetPause(bool paused) { isPause = paused; }
    float TimeScale() const override { return timeScale; }
    void SetTimeScale(float scale) override { timeScale = scale; }

    float currTime = 0;   ///< Seconds counted in this cycle.
    float totalTime = 0;  ///< Seconds in a cycle.
    bool isRuning = false;
    bool handle = false;  ///< Its creator keeps it, so it does not go back to the pool when it ends.

private:
    Action<> timeAction;
    float timeScale = 1;
    int loopTime = 1;
    int currLoopTime = 0;
    bool isLooping = false;
    bool isPause = false;
};

}  // namespace game
