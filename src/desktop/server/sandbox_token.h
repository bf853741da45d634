#pragma once

#include <string>

namespace game {

/// The purchase token of a sandbox order. It is a checksum, not a secret: it lets the back end tell the sandbox's
/// orders from anything else without keeping a list.
std::string SandboxToken(const std::string& packageName, const std::string& productId, const std::string& orderId);

}  // namespace game
