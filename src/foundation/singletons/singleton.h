#pragma once

#include <mutex>

#include "foundation/prelude.h"

namespace game {

/// Base of a plain class `T` with one instance, which is made on first use and lasts as long as the process: it is
/// never destroyed, so that other statics may still use it while the process ends. `StaticState::ResetAll` destroys it,
/// and the next use makes it again.
template <class T>
class Singleton {
public:
    static T& Instance() {
        static_cast<void>(resets);
        const std::lock_guard hold(lock);
        if (!instance) instance = new T();
        return *instance;
    }

private:
    static inline std::mutex lock;
    static inline T* instance = nullptr;
    static inline const bool resets = StaticState::Enter(ClassName<T>(), [] {
        const std::lock_guard hold(lock);
        delete std::exchange(instance, nullptr);
    });
};

}  // namespace game
