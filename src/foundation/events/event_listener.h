#pragma once

#include <array>
#include <span>
#include <typeinfo>

#include "foundation/prelude.h"

namespace game {

/// The types of an event's payload values, in order.
using PayloadSignature = std::span<const std::type_info* const>;

/// What a value counts as in a signature. As in `Args`, every text is one type, and so is every handle: the listener
/// casts it to the class that it takes. All else is exact; an int is not a 64-bit int.
template <class T>
constexpr const std::type_info* PayloadTypeOf() {
    static_assert(!std::is_null_pointer_v<T>, "give an empty handle of the payload's type");
    if constexpr (std::is_convertible_v<T, std::string_view>) {
        return &typeid(std::string);
    } else if constexpr (engine::detail::kIsRef<T> || std::is_pointer_v<T>) {
        return &typeid(Ref<Tracked>);
    } else if constexpr (engine::detail::kIsSharedObject<T>) {
        return &typeid(Shared<SharedObject>);
    } else {
        return &typeid(T);
    }
}

template <class... A>
inline constexpr std::array<const std::type_info*, sizeof...(A)> kPayloadSignature{PayloadTypeOf<A>()...};

/// A callback of an event bus, with its payload types erased.
class EventListener {
public:
    virtual ~EventListener() = default;

    /// From a method of `owner`, or a closure that ends with it.
    template <class Owner, class F>
    static Shared<EventListener> Of(const Owner& owner, F function) {
        return Of(Bind(owner, std::move(function)));
    }

    /// From a function, or a closure without an owner.
    template <class F>
    static Shared<EventListener> Of(F function) {
        return Of(Delegate<typename engine::detail::SignatureOf<F>::Type>(std::move(function)));
    }

    template <class R, class... A>
    static Shared<EventListener> Of(Delegate<R(A...)> callback);

    virtual PayloadSignature Signature() const = 0;
    virtual void Call(const Args& payload) const = 0;
    virtual bool SameAs(const EventListener& other) const = 0;
    /// False when it is empty or its owner is gone.
    virtual bool IsAlive() const = 0;
    /// A closure with captures that no owner ends: see `Delegate::IsOwnerless`.
    virtual bool IsOwnerless() const = 0;
};

/// A listener whose callback takes the payload as these types.
template <class R, class... A>
class TypedEventListener final : public EventListener {
public:
    explicit TypedEventListener(Delegate<R(A...)> callback) : callback(std::move(callback)) {}

    PayloadSignature Signature() const override { return kPayloadSignature<std::remove_cvref_t<A>...>; }
    void Call(const Args& payload) const override { Unpack(payload, std::index_sequence_for<A...>()); }
    bool SameAs(const EventListener& other) const override {
        const auto* typed = dynamic_cast<const TypedEventListener*>(&other);
        return typed && typed->callback == callback;
    }
    bool IsAlive() const override { return static_cast<bool>(callback); }
    bool IsOwnerless() const override { return callback.IsOwnerless(); }

private:
    template <class T>
    using Stored = std::conditional_t<std::is_convertible_v<T, std::string_view>, std::string, std::remove_cvref_t<T>>;

    template <std::size_t... I>
    void Unpack([[maybe_unused]] const Args& payload, std::index_sequence<I...>) const {
        callback(payload.Get<Stored<A>>(I)...);
    }

    Delegate<R(A...)> callback;
};

template <class R, class... A>
Shared<EventListener> EventListener::Of(Delegate<R(A...)> callback) {
    return Shared<EventListener>(std::shared_ptr<EventListener>(new TypedEventListener<R, A...>(std::move(callback))));
}

}  // namespace game
