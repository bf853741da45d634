#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/prelude.h"

/// How the game writes JSON: compact, without null members, and without members that lead back to a record that is
/// being written. A value is anything that a `Describe` can list.
namespace game::JsonTools {

std::string Write(Json json);

template <class T>
std::string ToJson(const T& node) {
    return Write(engine::ToJson(node));
}

/// Nothing for nothing.
template <class T>
std::optional<std::string> ToJson(const Shared<T>& node) {
    return node ? std::optional(Write(engine::ToJson(*node))) : std::nullopt;
}

/// Throws if the text is malformed or does not fit `T`.
template <class T>
T FromJson(std::string_view data_json) {
    return engine::FromJson<T>(Json::Parse(data_json));
}

/// A type chosen at run time: `kType<Settings>`.
using Type = Any (*)(const Json&);
template <class T>
inline constexpr Type kType = [](const Json& json) { return Any(engine::FromJson<T>(json)); };

inline Any FromJson(std::string_view data_json, Type type) { return type(Json::Parse(data_json)); }

}  // namespace game::JsonTools
