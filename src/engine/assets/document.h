#pragma once

#include <string>

#include "engine/core/json.h"

// Works `use`, `params`, `with`, `repeat` and the shorthands into plain trees. Private to this folder.

namespace engine {

/// In an expanded template, "@#7/Path" starts at the node whose list of this name holds 7.
inline constexpr char kAnchorsKey[] = "~anchors";

/// Whether the file, or one that it uses, names a class.
bool IsDataAsset(const std::string& address);

Json ExpandDocument(const std::string& address);
/// An asset described in place.
Json ExpandDescription(Json description);
Json ExpandTemplate(const std::string& address);

}  // namespace engine
