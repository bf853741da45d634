#pragma once

#include <string_view>
#include <vector>

#include "engine/widgets/text_layout.h"

namespace engine {

/// A character for each code point, with the glyph, size and colour that the tags give it, but no place yet.
/// A tag that is unknown or malformed is ordinary text.
std::vector<TextLayout::Character> ReadMarkup(std::u32string_view text, const TextStyle& style);

}  // namespace engine
