#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/ordered_map.h"

namespace engine {

/// A line of packs.tsv: which bytes a pack must have.
struct PackRecord {
    std::string file;  ///< Beside the list.
    std::int64_t size = 0;
    std::string sha256;

    bool Matches(std::string_view bytes) const;
};

/// By pack name.
using PackList = OrderedMap<std::string, PackRecord>;

/// Throws if the text is malformed or empty, or if a name could lead out of its folder.
PackList ParsePackList(std::string_view text);

}  // namespace engine
