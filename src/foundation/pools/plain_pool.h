#pragma once

#include <deque>

#include "foundation/prelude.h"

namespace game {

/// A plain object that can be used again.
class IPoolAble {
public:
    virtual ~IPoolAble() = default;
    /// Clears its state as it goes back into the pool.
    virtual void Release() = 0;
};

/// Logs the sizes of a pool and of a list while objects move between them.
void RunPlainPoolDiagnostic();

/// Keeps released `IPoolAble` objects for reuse, oldest first. It never drops one.
template <class T>
class PlainPool {
public:
    Shared<T> Create() {
        ++GetCount;
        if (queue.empty()) return MakeShared<T>();
        Shared<T> object = std::move(queue.front());
        queue.pop_front();
        return object;
    }

    /// Harmless for nothing, and for an object that is idle already.
    void Release(Shared<T> obj) {
        if (!obj) return;
        ++SetCount;
        if (Contains(queue, obj)) return;
        static_cast<IPoolAble&>(*obj).Release();
        queue.push_back(std::move(obj));
    }

    /// The number of idle objects.
    int Count() const { return engine::Count(queue); }

    static void __test() { RunPlainPoolDiagnostic(); }

    int GetCount = 0;  ///< Calls of `Create`.
    int SetCount = 0;  ///< Calls of `Release` with an object.

private:
    std::deque<Shared<T>> queue;
};

}  // namespace game
