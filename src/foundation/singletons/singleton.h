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
        const std::lock_guard hold(lock);
        if (!instance) Create();
        return *instance;
    }

private:
    static void Create() {
        if (creating) throw Error(ClassName<T>() + " asks for its own instance while it is being made");
        creating = true;
        try {
            instance = new T();
        } catch (...) {
            creating = false;
            throw;
        }
        creating = false;
    }

    // Recursive, so that a constructor asking for its own instance meets the error above rather than a deadlock.
    static inline std::recursive_mutex lock;
    static inline T* instance = nullptr;
    static inline bool creating = false;
    // Through a function, which is compiled once `T` is complete: the reset enters while `T` derives from this.
    static void Destroy() {
        const std::lock_guard hold(lock);
        delete std::exchange(instance, nullptr);
    }
    RESETS_STATIC_MEMBERS(ClassName<T>(), &Destroy);
};

}  // namespace game
