#pragma once

#include <string>
#include <string_view>

#include "engine/core/json.h"

/// Addresses, keys and switches that can change without a new build. content/settings.yml names them all and holds
/// their defaults. A key is a path such as "time.globalSite"; an unknown one throws.
namespace engine::Settings {

const Json& Value(std::string_view key);
inline std::string Text(std::string_view key) { return Value(key).AsText(); }
inline int Int(std::string_view key) { return Value(key).AsInt(); }
inline float Float(std::string_view key) { return Value(key).AsFloat(); }
inline bool Flag(std::string_view key) { return Value(key).AsBool(); }

/// Lays a document of the same shape over the present values, for the life of this engine. An unknown key or a value
/// of the wrong kind throws an error that names file and line.
void Override(const Json& document);
void Set(std::string_view key, Json value);

}  // namespace engine::Settings
