#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "engine/core/ref.h"

namespace engine {

/// Shared ownership of a record or asset. `->` on nothing throws. `T` may be incomplete.
template <class T>
class Shared {
public:
    Shared() = default;
    Shared(std::nullptr_t) {}
    explicit Shared(std::shared_ptr<T> pointer) : pointer(std::move(pointer)) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Shared(const Shared<U>& other) : pointer(other.Pointer()) {}

    explicit operator bool() const { return pointer != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!pointer) ThrowAbsent();
        return *pointer;
    }

    /// The object or null. For use within one call; never store it.
    T* Get() const { return pointer.get(); }
    const std::shared_ptr<T>& Pointer() const { return pointer; }

    /// The same object as another class; empty if it is not one.
    template <class U>
    Shared<U> As() const {
        return Shared<U>(std::dynamic_pointer_cast<U>(pointer));
    }

    /// Compares identity, not contents.
    template <class U>
    bool operator==(const Shared<U>& other) const {
        return pointer == other.Pointer();
    }
    bool operator==(std::nullptr_t) const { return !pointer; }

private:
    std::shared_ptr<T> pointer;
};

template <class T, class... A>
Shared<T> MakeShared(A&&... arguments) {
    return Shared<T>(std::make_shared<T>(std::forward<A>(arguments)...));
}

/// Base of a shared object that has callbacks or tasks of its own, or hands out `SharedFrom(this)`.
/// It stays in memory while any of them runs. A `Ref` to it is the weak link that breaks a cycle.
class SharedObject : public Tracked, public std::enable_shared_from_this<SharedObject> {
public:
    std::shared_ptr<const void> Pin() const final { return weak_from_this().lock(); }
};

/// One more owner of an object that was made with `MakeShared`. Null gives nothing.
template <std::derived_from<SharedObject> T>
Shared<T> SharedFrom(T* object) {
    return object ? Shared<T>(std::shared_ptr<T>(object->shared_from_this(), object)) : nullptr;
}

}  // namespace engine
