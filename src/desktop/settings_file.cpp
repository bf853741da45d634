/*
 * Reads a YAML settings file and lays it over the defaults; a named file that can't be read stops
 * with an error.
 */
#include "desktop/settings_file.h"

#include "engine/core/files.h"
#include "engine/platform/settings.h"
#include "foundation/prelude.h"

namespace game {

void ApplySettingsFile(const std::string& path) {
    if (path.empty()) return;
    const std::optional<std::string> yaml = ReadFile(path);
    if (!yaml) throw Error("there is no settings file " + path);
    Settings::Override(Json::ParseYaml(*yaml, path));
}

}  // namespace game
