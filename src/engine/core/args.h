#pragma once

#include <any>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/shared.h"
#include "engine/core/text.h"

namespace engine {

namespace detail {
template <class T>
inline constexpr bool kIsRef = false;
template <class T>
inline constexpr bool kIsRef<Ref<T>> = true;
template <class T>
inline constexpr bool kIsShared = false;
template <class T>
inline constexpr bool kIsShared<Shared<T>> = true;
template <class T>
inline constexpr bool kIsSharedObject = false;
template <class T>
inline constexpr bool kIsSharedObject<Shared<T>> = std::is_base_of_v<SharedObject, T>;
}  // namespace detail

/// One value of any type, or nothing. Casts are exact: an int is not a float, nor a 64-bit int. The exceptions:
/// any text is a `std::string`; a `Ref`, or a `Shared` of a `SharedObject`, is any class that its object is;
/// and nothing reads as an empty handle.
class Any {
public:
    Any() = default;
    Any(std::nullptr_t) {}

    template <class T>
        requires(!std::same_as<T, Any>)
    Any(T content) {
        if constexpr (std::is_convertible_v<T, std::string_view>) {
            Store(std::string(content));
        } else if constexpr (detail::kIsRef<T>) {
            if (content) value = Ref<Tracked>(TrackedOf(*content));
        } else if constexpr (std::is_pointer_v<T> && std::is_class_v<std::remove_pointer_t<T>>) {
            if (content) value = Ref<Tracked>(TrackedOf(*content));
        } else if constexpr (detail::kIsSharedObject<T>) {
            if (content) value = Shared<SharedObject>(content);
        } else if constexpr (detail::kIsShared<T>) {
            if (content) value = std::move(content);
        } else {
            Store(std::move(content));
        }
    }

    bool IsNull() const { return !value.has_value(); }

    template <class T>
    bool Is() const {
        if constexpr (detail::kIsRef<T> || detail::kIsShared<T>) {
            return static_cast<bool>(As<T>());
        } else {
            return value.type() == typeid(T);
        }
    }

    /// Throws if it holds something else.
    template <class T>
    T Get() const {
        if constexpr (detail::kIsRef<T> || detail::kIsShared<T>) {
            T handle = As<T>();
            if (!handle && !IsNull() && !IsExpired()) ThrowWrongType(typeid(T));
            return handle;
        } else {
            if (!Is<T>()) ThrowWrongType(typeid(T));
            return *std::any_cast<T>(&value);
        }
    }

    /// `T()` if it holds something else.
    template <class T>
    T As() const {
        if constexpr (detail::kIsRef<T>) {
            return Exactly<Ref<Tracked>>().template As<std::remove_pointer_t<decltype(T().Get())>>();
        } else if constexpr (detail::kIsSharedObject<T>) {
            return Exactly<Shared<SharedObject>>().template As<std::remove_pointer_t<decltype(T().Get())>>();
        } else {
            return Exactly<T>();
        }
    }

    /// The text form of a number, flag, enumeration or text; the class name of anything else; "" for nothing.
    std::string Text() const;

private:
    template <class T>
    void Store(T content) {
        value = std::move(content);
        if constexpr (std::is_arithmetic_v<T> || NamedEnum<T> || std::same_as<T, std::string>) {
            toText = [](const std::any& stored) { return ToText(*std::any_cast<T>(&stored)); };
        }
    }

    template <class T>
    T Exactly() const {
        const T* stored = std::any_cast<T>(&value);
        return stored ? *stored : T();
    }

    bool IsExpired() const;
    [[noreturn]] void ThrowWrongType(const std::type_info& wanted) const;

    std::any value;
    std::string (*toText)(const std::any&) = nullptr;
};

/// The arguments of a window, a state or a message: `{3, "name", enemy}`. A wrong index or cast throws.
/// To nest one list in another, wrap it: `{Any(inner)}`.
class Args {
public:
    Args() = default;
    Args(std::initializer_list<Any> values) : values(values) {}

    int Size() const { return static_cast<int>(values.size()); }
    bool Empty() const { return values.empty(); }
    const Any& At(int index) const;
    void Add(Any value) { values.push_back(std::move(value)); }

    template <class T>
    T Get(int index) const {
        return At(index).Get<T>();
    }

    auto begin() const { return values.begin(); }
    auto end() const { return values.end(); }

private:
    std::vector<Any> values;
};

}  // namespace engine
