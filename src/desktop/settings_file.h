#pragma once

#include <string>

namespace game {

/// Lays a YAML file over the default settings; an empty path changes nothing. Throws a one-line error if it is wrong.
void ApplySettingsFile(const std::string& path);

}  // namespace game
