#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>

#include "engine/core/error.h"

namespace engine {

/// Names one object for the whole life of the process. Serial numbers grow in order of creation.
struct ObjectId {
    std::uint32_t serial = 0;
    std::uint32_t slot = 0;

    bool IsAlive() const { return serial != 0 && liveSerials[slot] == serial; }
    friend auto operator<=>(const ObjectId&, const ObjectId&) = default;

private:
    friend class Tracked;
    static inline const std::uint32_t* liveSerials = nullptr;
};

/// Base of everything that a `Ref` can point at or a `Delegate` can belong to. Main thread only.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    ObjectId Identity() const { return identity; }

    /// Keeps a shared object in memory while one of its callbacks or tasks runs. Nothing for other objects.
    virtual std::shared_ptr<const void> Pin() const { return nullptr; }

protected:
    /// Turns every handle false ahead of the destructor.
    void Expire();

private:
    ObjectId identity;
};

/// The tracked object behind a class or interface.
template <class T>
Tracked& TrackedOf(const T& object) {
    if constexpr (std::is_base_of_v<Tracked, T>) {
        return const_cast<T&>(object);
    } else {
        static_assert(std::is_polymorphic_v<T>, "derive this class from engine::Tracked");
        return dynamic_cast<Tracked&>(const_cast<T&>(object));
    }
}

/// A weak handle. It reads as false once its object is gone, and `->` then throws.
/// `T` may be an interface, and may be incomplete wherever the handle is only stored, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : object(target), id(target ? TrackedOf(*target).Identity() : ObjectId{}) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : object(other.Get()), id(other.Id()) {}

    explicit operator bool() const { return id.IsAlive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!id.IsAlive()) ThrowAbsent();
        return *object;
    }

    /// The object or null. For use within one call; never store it.
    T* Get() const { return id.IsAlive() ? object : nullptr; }

    /// The same object as another class or interface; empty if it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// Stays the same after the object is gone, so it can key a map.
    ObjectId Id() const { return id; }

    /// Handles are equal when they lead to the same object, or both to none.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return id == other.Id() || (!*this && !other);
    }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return !*this; }
    bool operator<(const Ref& other) const { return id < other.id; }

private:
    T* object = nullptr;
    ObjectId id;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Tracked> T>
Ref(T&) -> Ref<T>;

}  // namespace engine
