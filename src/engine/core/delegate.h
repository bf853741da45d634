#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/shared.h"

namespace engine {

namespace detail {

/// The part of a callback that does not depend on its signature.
struct CallbackBase {
    Ref<Tracked> owner;
    std::array<std::uintptr_t, 2> function{};  ///< All zero for a closure.
    bool holdsState = false;                   ///< A closure with captures, or another callable object.

    template <class Pointer>
    void Identify(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof function);
        std::memcpy(function.data(), &pointer, sizeof pointer);
    }
    bool IsOrphaned() const { return owner.Id().serial != 0 && !owner; }
    bool IsOwnerless() const { return holdsState && owner.Id().serial == 0; }
    bool SameAs(const CallbackBase& other) const {
        return this == &other || (function[0] != 0 && function == other.function && owner.Id() == other.owner.Id());
    }
};

}  // namespace detail

template <class Signature>
class Delegate;

/// A callback: `{this, &Door::Open}`, `{this, [this] { ... }}`, a function, or a closure without an owner.
/// Two are equal by (object, method); a closure equals only its copies.
/// Calling an empty one, or one whose owner is gone, does nothing and gives `R()`.
template <class R, class... A>
class Delegate<R(A...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class F>
        requires(!std::same_as<F, Delegate> && std::is_invocable_r_v<R, F&, A...>)
    Delegate(F function) {
        Store(function);
        if constexpr (std::is_pointer_v<F>) callback->Identify(function);
        // A closure without captures is only a function.
        callback->holdsState = std::is_class_v<F> && !std::is_empty_v<F>;
    }

    /// A method of `owner`, or a closure that ends with it.
    template <class T, class F>
    Delegate(T* owner, F function) {
        if (!owner) ThrowAbsent();
        if constexpr (std::is_member_function_pointer_v<F>) {
            Store([owner, function](A... arguments) -> R {
                return static_cast<R>((owner->*function)(std::forward<A>(arguments)...));
            });
            callback->Identify(function);
        } else {
            Store(std::move(function));
            callback->holdsState = true;
        }
        callback->owner = TrackedOf(*owner);
    }

    template <class T, class F>
    Delegate(const Ref<T>& owner, F function) : Delegate(&*owner, std::move(function)) {}

    /// Like the above, but the delegate keeps its owner alive.
    template <class T, class F>
    Delegate(const Shared<T>& owner, F function) : Delegate(&*owner, std::move(function)) {
        callback->held = owner.Pointer();
    }

    /// False when empty or when the owner is gone.
    explicit operator bool() const { return callback && !callback->IsOrphaned(); }

    R operator()(A... arguments) const {
        if (!*this) return R();
        // The callback may replace this delegate or drop its own owner while it runs.
        const auto running = callback;
        const auto pin = running->owner ? running->owner->Pin() : nullptr;
        return running->call(std::forward<A>(arguments)...);
    }

    /// Whether it is a closure with captures, or another callable object, that no owner ends. Such a one must not join
    /// a list that outlives its caller, such as the process-wide bus: nothing would ever take it off, and what it
    /// captured may be gone when it is called.
    bool IsOwnerless() const { return callback && callback->IsOwnerless(); }

    bool operator==(const Delegate& other) const {
        return callback && other.callback ? callback->SameAs(*other.callback) : callback == other.callback;
    }

private:
    /// The function, and a share of what it must keep alive.
    struct Callback : detail::CallbackBase {
        std::function<R(A...)> call;
        std::shared_ptr<const void> held;
    };

    template <class F>
    void Store(F function) {
        callback = std::make_shared<Callback>();
        callback->call = std::move(function);
    }

    std::shared_ptr<Callback> callback;
};

template <class... A>
using Action = Delegate<void(A...)>;

namespace detail {

template <class F>
struct SignatureOf : SignatureOf<decltype(&F::operator())> {};
template <class R, class... A>
struct SignatureOf<R (*)(A...)> {
    using Type = R(std::remove_cvref_t<A>...);
};
template <class R, class T, class... A>
struct SignatureOf<R (T::*)(A...)> : SignatureOf<R (*)(A...)> {};
template <class R, class T, class... A>
struct SignatureOf<R (T::*)(A...) const> : SignatureOf<R (*)(A...)> {};

}  // namespace detail

/// A delegate whose signature is read from the method or closure, with every parameter taken by value.
template <class Owner, class F>
auto Bind(const Owner& owner, F function) {
    return Delegate<typename detail::SignatureOf<F>::Type>(owner, std::move(function));
}

/// A list of callbacks, called in order over a snapshot: one removed during a call still hears that call, one added
/// does not. An exception stops the call and reaches the caller.
template <class... A>
class Event {
public:
    using Listener = Delegate<void(A...)>;

    void operator+=(Listener listener) {
        std::erase_if(listeners, [](const Listener& other) { return !other; });
        if (listener) listeners.push_back(std::move(listener));
    }

    /// Removes the last equal listener, if there is one.
    void operator-=(const Listener& listener) {
        const auto found = std::find(listeners.rbegin(), listeners.rend(), listener);
        if (found != listeners.rend()) listeners.erase(std::next(found).base());
    }

    void operator()(A... arguments) const {
        for (const Listener& listener : Snapshot()) listener(arguments...);
    }

    /// Whether anyone is listening.
    explicit operator bool() const {
        return std::any_of(listeners.begin(), listeners.end(), [](const Listener& l) { return bool(l); });
    }
    bool Contains(const Listener& listener) const {
        return std::find(listeners.begin(), listeners.end(), listener) != listeners.end();
    }
    std::vector<Listener> Snapshot() const { return listeners; }
    void Clear() { listeners.clear(); }

private:
    std::vector<Listener> listeners;
};

}  // namespace engine
