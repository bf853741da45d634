#pragma once

namespace game {

/// Base of a plain class `T` with one instance, which is made on first use and lasts as long as the process.
template <class T>
class Singleton {
public:
    static T& Instance() {
        static T& instance = *new T();
        return instance;
    }
};

}  // namespace game
