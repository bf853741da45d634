/*
 * Turns text with tags into styled characters. `ReadMarkup` walks the text and asks `OpenTags` at
 * each position whether a tag starts there; a tag changes what is open and is skipped, and any
 * other character takes the style then in force. Skipped places keep a default character, so an
 * index in the result is still the index in the text.
 */
#include "engine/widgets/markup.h"

#include <optional>

#include "engine/core/text.h"

namespace engine {
namespace {

constexpr std::size_t kLongestTag = 24;
constexpr float kLargestSize = 500;
constexpr float kHeavyWeight = 0.017f;

constexpr std::pair<std::string_view, Color> kColorNames[] = {
    {"white", kWhite},
    {"black", kBlack},
    {"red", Color::Hex(0xFF4D5E)},
    {"green", Color::Hex(0x35D07F)},
    {"blue", Color::Hex(0x3D8BFF)},
    {"yellow", Color::Hex(0xFFE04A)},
    {"orange", Color::Hex(0xFFB627)},
    {"purple", Color::Hex(0xA864FF)},
    {"grey", Color::Hex(0x9AA6D1)},
};

std::optional<Color> ReadColor(std::string_view value) {
    for (const auto& [name, color] : kColorNames) {
        if (name == value) return color;
    }
    // Only small letters pass, since the tag has been lowered before; the sizes allow a '#' with
    // 3, 6 or 8 digits.
    const bool isHex = value.starts_with('#') && value.find_first_not_of("0123456789abcdef", 1) == value.npos;
    if (!isHex || (value.size() != 4 && value.size() != 7 && value.size() != 9)) return std::nullopt;
    return Color::Parse(value);
}

template <class T>
bool Push(std::vector<T>& open, const std::optional<T>& value) {
    if (value) open.push_back(*value);
    return value.has_value();
}

template <class T>
bool Pop(std::vector<T>& open) {
    if (open.empty()) return false;
    open.pop_back();
    return true;
}

/// The tags that are open at a point of the text.
struct OpenTags {
    /// Takes what stands between the angle brackets. Returns whether it is a tag.
    bool Read(const std::string& tag) {
        // Colours and sizes nest, so closing a blue inside a red goes back to red. A bad value, or
        // a close with none open, is no tag.
        if (tag.starts_with("color=")) return Push(colors, ReadColor(tag.substr(6)));
        if (tag.starts_with("size=")) return Push(sizes, TryParseFloat(tag.substr(5)));
        if (tag == "/color") return Pop(colors);
        if (tag == "/size") return Pop(sizes);
        // Italic and bold do not nest: one /b ends any number of b.
        if (tag == "i" || tag == "/i") italic = tag == "i";
        if (tag == "b" || tag == "/b") heavy = tag == "b";
        return tag == "i" || tag == "/i" || tag == "b" || tag == "/b";
    }

    /// The length of the tag that the text starts with, or 0.
    std::size_t ReadAt(std::u32string_view text) {
        // The search covers at most 24 characters, brackets included, so a stray opening bracket
        // costs little in a long text.
        const std::size_t close = text.front() == '<' ? text.substr(0, kLongestTag).find('>') : text.npos;
        if (close == text.npos) return 0;
        return Read(ToLower(Replace(EncodeUtf8(text.substr(1, close - 1)), "\"", ""))) ? close + 1 : 0;
    }

    std::vector<Color> colors;
    std::vector<float> sizes;
    bool italic = false;
    bool heavy = false;
};

}  // namespace

std::vector<TextLayout::Character> ReadMarkup(std::u32string_view text, const TextStyle& style) {
    std::vector<TextLayout::Character> characters(text.size());
    OpenTags open;
    for (std::size_t i = 0; i < text.size();) {
        if (const std::size_t tagLength = style.richText ? open.ReadAt(text.substr(i)) : 0) {
            i += tagLength;
            continue;
        }
        TextLayout::Character& character = characters[i];
        // A tab becomes a space, and other control characters, such as a line break, get glyph 0.
        character.glyph = text[i] == '\t' ? ' ' : text[i] < ' ' ? 0 : text[i];
        // The innermost size wins, held between 1 and 500.
        character.fontSize = Clamp(open.sizes.empty() ? float(style.fontSize) : open.sizes.back(), 1, kLargestSize);
        character.weight = (style.heavy || open.heavy) && !IsChinese(character.glyph) ? kHeavyWeight : 0;
        character.italic = open.italic;
        character.ownColor = !open.colors.empty();
        if (character.ownColor) character.color = open.colors.back();
        ++i;
    }
    return characters;
}

}  // namespace engine
