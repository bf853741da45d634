#pragma once

#include "foundation/singletons/base_singlton.h"

namespace game {

/// Hosts short fire-and-forget waits for code that has no scene object to wait on. A scene load drops them all.
class CoroutineManager : public BaseSinglton<CoroutineManager> {
public:
    /// Calls `Complete` as soon as `checkFun` holds: inside this call, or else tested once a frame.
    static void WaitForCheckFun(Delegate<bool()> checkFun, Action<> Complete);
    /// The same, tested every `space` seconds.
    static void WaitForCheckFun(Delegate<bool()> checkFun, Action<> Complete, float space);
    static void WaitForFrameEnd(Action<> action);
    static void WaitForFixedUpdate(Action<> action);
    /// Scaled time; 0 or less waits for the next frame.
    static void WaitForSeconds(float sec, Action<> action);
    static void WaitForSeconds(float sec, Action<const Args&> action, Args param);

private:
    static void CallWhen(Delegate<bool()> condition, Action<> action, Wait pause);
};

}  // namespace game
