#pragma once

#include "foundation/pools/plain_pool.h"

namespace game {

/// An idle timer that nobody holds any more. Passing over the others keeps a stale handle from ever reaching, and
/// cancelling, somebody else's timer.
template <class Timer>
Shared<Timer> TakeUnheldTimer(PlainPool<Timer>& pool) {
    Shared<Timer> timer = pool.Create();
    while (timer.Pointer().use_count() > 1) timer = pool.Create();
    return timer;
}

}  // namespace game
