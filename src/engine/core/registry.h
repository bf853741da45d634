#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/error.h"

namespace engine {

/// The classes below `Base` that can be made by name. Each enters itself from its own source file.
template <class Base>
class Registry {
public:
    using Maker = std::unique_ptr<Base> (*)();

    template <class T>
    static bool Add(std::string name) {
        const Maker make = []() -> std::unique_ptr<Base> { return std::make_unique<T>(); };
        if (!Makers().emplace(name, make).second) throw Error("two classes are registered as " + name);
        return true;
    }

    static bool Has(std::string_view name) { return Makers().contains(name); }

    /// Null for an unknown name.
    static Maker MakerOf(std::string_view name) {
        const auto found = Makers().find(name);
        return found == Makers().end() ? nullptr : found->second;
    }

    /// Null for an unknown name.
    static std::unique_ptr<Base> Create(std::string_view name) { return Has(name) ? MakerOf(name)() : nullptr; }

private:
    static std::map<std::string, Maker, std::less<>>& Makers() {
        static std::map<std::string, Maker, std::less<>> makers;
        return makers;
    }
};

}  // namespace engine

#define ENGINE_JOIN_TOKENS(a, b) a##b
#define ENGINE_JOIN(a, b) ENGINE_JOIN_TOKENS(a, b)

/// Evaluates an expression before `main`, for registrations in source files.
#define AT_STARTUP(...) [[maybe_unused]] static const bool ENGINE_JOIN(atStartup, __COUNTER__) = ((__VA_ARGS__), true)

#define REGISTER_CLASS(Base, Class) AT_STARTUP(::engine::Registry<Base>::Add<Class>(::engine::ClassName<Class>()))
