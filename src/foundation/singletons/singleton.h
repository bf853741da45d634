#pragma once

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
        if (!instance) instance = new T();
        return *instance;
    }

private:
    static inline T* instance = nullptr;
    static inline const bool resets =
        StaticState::Enter(ClassName<T>(), [] { delete std::exchange(instance, nullptr); });
};

}  // namespace game
