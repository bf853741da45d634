#pragma once

#include <optional>
#include <string>

namespace engine {

/// Gives up: the message is a fault, the preferences are not written again, and the program ends after this frame
/// with a non-zero status.
void StopStartup(std::string message);

/// The first message given to `StopStartup` in this engine's life.
const std::optional<std::string>& StartupFailure();

}  // namespace engine
