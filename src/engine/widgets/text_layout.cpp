/*
 * Works out where each character of a text stands in a box centred on the origin. Make decodes the
 * text and reads its markup once, then runs a fresh Typesetter for each font size it tries. A run
 * breaks lines, measures them and places them, in that order: measuring needs the line starts, and
 * placing needs the widths, the total height and the count left after truncation.
 */
#include "engine/widgets/text_layout.h"

#include <limits>

#include "engine/core/lists.h"
#include "engine/core/text.h"
#include "engine/widgets/font.h"
#include "engine/widgets/markup.h"

namespace engine {
namespace {

// In font sizes.
constexpr float kLineHeight = 1.25f;
constexpr float kBaselineBelowMiddle = 0.37f;  ///< Centres capitals and Chinese characters on their line.
constexpr float kSpareHeight = 0.2f;           ///< The blank above and below the letters, which may leave the box.

// Absorbs rounding, so text as wide as its box does not wrap.
constexpr float kTolerance = 0.01f;

constexpr std::u32string_view kNeverStartsLine = U"，。、：；！？）》」』】’”…%,.:;!?)]";
constexpr std::u32string_view kNeverEndsLine = U"（《「『【‘“([";

bool MayBreakBetween(char32_t before, char32_t after) {
    // Tested first, so a blank stays at the end of its line and the break comes after it.
    if (after == ' ') return false;
    if (before == ' ') return true;
    if (Contains(kNeverStartsLine, after) || Contains(kNeverEndsLine, before)) return false;
    // A hyphen before a digit does not break, which keeps "-5" together.
    const bool hyphenated = before == '-' && (after < '0' || after > '9');
    return hyphenated || IsChinese(before) || IsChinese(after);
}

/// Lays a text out at one font size.
class Typesetter {
public:
    Typesetter(std::u32string_view source, const std::vector<TextLayout::Character>& marked, const TextStyle& style,
               Vec2 box, int fontSize)
        : source(source), style(style), box(box) {
        layout.fontSize = fontSize;
        layout.characters = marked;
        for (TextLayout::Character& character : layout.characters) {
            // Scales sizes from the markup along with the text: 40 in a style of 20, tried at 10,
            // becomes 40 * 10 / 20 = 20.
            character.fontSize = character.fontSize * float(fontSize) / float(std::max(style.fontSize, 1));
            const float advance = character.glyph ? Font::Advance(character.glyph) + character.weight : 0;
            character.width = advance * character.fontSize;
        }
        layout.visibleCount = Count(source);
        // One extra entry holds the position after the last character; the visible count leaves it
        // out.
        layout.characters.emplace_back();
    }

    TextLayout Finish() && {
        BreakLines();
        MeasureLines();
        PlaceLines();
        return std::move(layout);
    }

private:
    void BreakLines() {
        // With <=, an empty text still has one line, and a final line break opens an empty one.
        // NextLineStart ends the loop by returning one more than the length.
        for (int first = 0; first <= Count(source); first = NextLineStart(first)) layout.lines.push_back({first});
    }

    int NextLineStart(int first) {
        const float room = style.wrap && box.x > 0 ? box.x + kTolerance : std::numeric_limits<float>::infinity();
        float width = 0;
        int lastBreak = first;
        char32_t previous = 0;
        for (int i = first; i < Count(source); ++i) {
            if (source[i] == '\n') return i + 1;
            const TextLayout::Character& character = layout.characters[i];
            // Skipped without touching the previous character, so the break rules look straight
            // across it.
            if (!character.glyph) continue;
            if (previous && MayBreakBetween(previous, character.glyph)) lastBreak = i;
            width += character.width;
            // A line takes at least one glyph, so the loop in BreakLines moves on even in a box
            // narrower than a letter. Blanks may hang over the edge.
            if (width > room && previous && character.glyph != ' ') {
                // With glyphs 10 wide and room for 35, "ab cd" passes the limit at "c", and the
                // break after the blank starts the next line at 3.
                if (lastBreak > first) return lastBreak;
                // A word with no break in it is cut here, and the mark lets Make try a smaller
                // size.
                layout.overflows = true;
                return i;
            }
            previous = character.glyph;
        }
        return Count(source) + 1;
    }

    int EndOf(int line) const {
        return line + 1 < Count(layout.lines) ? layout.lines[line + 1].firstCharacter : layout.visibleCount;
    }

    void MeasureLines() {
        const float room = box.y + kSpareHeight * float(layout.fontSize) + kTolerance;
        for (int index = 0; index < Count(layout.lines); ++index) {
            TextLayout::Line& line = layout.lines[index];
            Measure(line, EndOf(index));
            // Spacing applies from the second line on: two lines of 25 at 1.2 take 25 + 30 = 55.
            const float height = layout.size.y + line.height * (index > 0 ? style.lineSpacing : 1);
            if (height > room && box.y > 0 && !source.empty()) layout.overflows = true;
            // The first line stays even if it is too tall. The count is read before the resize,
            // which destroys the line.
            if (height > room && style.truncate && index > 0) {
                layout.visibleCount = line.firstCharacter;
                layout.lines.resize(index);
                break;
            }
            layout.size = {std::max(layout.size.x, line.width), height};
        }
        if (box.x > 0 && layout.size.x > box.x + kTolerance) layout.overflows = true;
    }

    /// Blanks at the end of a line take no room.
    void Measure(TextLayout::Line& line, int end) const {
        float cursor = 0, largest = 0;
        for (int i = line.firstCharacter; i < end; ++i) {
            const TextLayout::Character& character = layout.characters[i];
            cursor += character.width;
            if (!character.glyph || character.glyph == ' ') continue;
            line.width = cursor;
            largest = std::max(largest, character.fontSize);
        }
        // A line with nothing but blanks takes its height from the base font size.
        line.height = kLineHeight * (largest > 0 ? largest : float(layout.fontSize));
    }

    void PlaceLines() {
        const Vec2 point = AlignmentPoint(style.alignment);
        // Starts at the top edge of the text: in a box of 100 with text 40 high, centred, 50 - 60
        // * 0.5 = 20. Each line then moves it down.
        float bottom = box.y / 2 - (box.y - layout.size.y) * (1 - point.y);
        Vec2 cursor;
        for (int index = 0; index < Count(layout.lines); ++index) {
            const TextLayout::Line& line = layout.lines[index];
            bottom -= line.height * (index > 0 ? style.lineSpacing : 1);
            cursor = {(box.x - line.width) * point.x - box.x / 2,
                      bottom + line.height * (0.5f - kBaselineBelowMiddle / kLineHeight)};
            for (int i = line.firstCharacter; i < EndOf(index); ++i) {
                layout.characters[i].cursor = cursor;
                cursor.x += layout.characters[i].width;
            }
        }
        // Cut characters and the extra entry are blanked and put where the last line ends.
        for (int i = layout.visibleCount; i < Count(layout.characters); ++i) layout.characters[i] = {.cursor = cursor};
    }

    std::u32string_view source;
    const TextStyle& style;
    Vec2 box;
    TextLayout layout;
};

}  // namespace

TextLayout TextLayout::Make(std::string_view text, const TextStyle& style, Vec2 box) {
    const std::u32string source = DecodeUtf8(text);
    const std::vector<Character> marked = ReadMarkup(source, style);
    for (int fontSize = style.fontSize;; --fontSize) {
        TextLayout layout = Typesetter(source, marked, style, box, fontSize).Finish();
        // With size 20 and a minimum of 16, sizes 20 down to 16 are tried, and 16 is returned even
        // if it overflows. A minimum of 0 turns shrinking off.
        if (!layout.overflows || style.minFontSize <= 0 || fontSize <= style.minFontSize) return layout;
    }
}

}  // namespace engine
