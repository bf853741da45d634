#pragma once

#include <string_view>
#include <vector>

#include "engine/widgets/placement.h"

namespace engine {

/// How a text is set: size, best fit, alignment and the like.
struct TextStyle {
    int fontSize = 28;
    /// Best fit: the text shrinks as far as this to fit its box. 0 keeps the size.
    int minFontSize = 0;
    Alignment alignment = Alignment::Centre;
    float lineSpacing = 1;
    bool heavy = false;  ///< Thickens Latin letters. Chinese characters would clog.
    bool wrap = true;
    bool truncate = false;  ///< Drops the lines that do not fit.
    bool richText = true;   ///< Reads `<color=#RRGGBB>`, `<size=N>`, `<b>` and `<i>`.

    bool operator==(const TextStyle&) const = default;
};

inline bool IsChinese(char32_t glyph) { return glyph >= 0x2E80; }

/// Where the characters of a text lie in a box, measured from the box's middle.
struct TextLayout {
    /// A character placed on its line.
    struct Character {
        char32_t glyph = 0;  ///< 0 for markup and line breaks.
        Vec2 cursor;         ///< Its left end, on the baseline.
        float width = 0;
        float fontSize = 0;
        float weight = 0;  ///< How far its strokes are thickened, in font sizes.
        bool italic = false;
        bool ownColor = false;
        Color color;
    };

    /// A line of the text: its first character and its size.
    struct Line {
        int firstCharacter = 0;
        float width = 0;
        float height = 0;
    };

    static TextLayout Make(std::string_view text, const TextStyle& style, Vec2 box);

    /// One for each code point, markup included, and a last one that marks the end.
    std::vector<Character> characters;
    std::vector<Line> lines;
    int visibleCount = 0;  ///< The characters on the lines that were kept.
    int fontSize = 0;      ///< After best fit.
    Vec2 size;
    /// It sticks out of the box, lost lines, or had to break inside a word.
    bool overflows = false;
};

}  // namespace engine
