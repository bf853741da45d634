#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A whole file, or nothing if it does not exist. Throws if it exists and cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

/// Replaces a file atomically and durably. Throws if it cannot, and then leaves the old file whole.
void ReplaceFile(const std::string& path, std::string_view bytes);

/// The folder of the running program; the built content lies in its "content".
std::string ProgramFolder();

}  // namespace engine
