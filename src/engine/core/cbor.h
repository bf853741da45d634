#pragma once

#include <string>
#include <string_view>

#include "engine/core/json.h"

namespace engine {

/// A value in the Concise Binary Object Representation.
std::string ToCbor(const Json& value);
/// Throws if the bytes are malformed.
Json FromCbor(std::string_view bytes);

}  // namespace engine
