/*
 * Parses numbers and flags, splits and joins text, and converts between UTF-8, UTF-16, UTF-32 and
 * code points. The throwing parsers wrap the optional ones through `Require`, and `Replace` is a
 * `Split` followed by a `Join`. UTF-8 is read through `TakeCharacter`, which eats one character
 * from the front of a view, so decoding and measuring agree on what a bad byte counts as. Text
 * files pass through code points whatever their encoding, which is how malformed input turns into
 * U+FFFD.
 */
#include "engine/core/text.h"

#include <charconv>

#include "engine/core/error.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
// The surrogate ranges are half-open: high ones run from here up to `kLowSurrogates`, low ones
// from there up to `kBeyondSurrogates`.
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kBeyondSurrogates = 0xE000;

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(kBlanks);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

template <class T>
std::optional<T> TryParse(std::string_view text) {
    text = Trimmed(text);
    // `std::from_chars` takes no leading plus, so one is dropped. "+-5" keeps its plus and
    // therefore fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    // For floating types `std::from_chars` would also accept "inf" and "nan"; this keeps them out.
    if (text.find_first_not_of("0123456789+-.eE") != text.npos) return std::nullopt;
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Everything must be consumed: "12.5" read as an integer stops at the point and gives nothing,
    // as does a number out of range.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

template <class T>
T Require(std::optional<T> value, std::string_view text, const char* what) {
    if (!value) throw Error(Format("'{0}' is not {1}", text, what));
    return *value;
}

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& c : result) {
        // With 'A' and 'a', 'B' is 1 past `from` and becomes 'b'. The bytes of multi-byte
        // characters lie outside both letter ranges and pass unchanged.
        if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
    }
    return result;
}

// The text must not be empty. At least one byte is taken per call, which is what lets the callers'
// loops end.
char32_t TakeCharacter(std::string_view& text) {
    const auto take = [&text] {
        const auto byte = static_cast<unsigned char>(text.front());
        text.remove_prefix(1);
        return byte;
    };
    const unsigned lead = take();
    if (lead < 0x80) return lead;
    // 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could only begin overlong forms, and
    // leads above 0xF4 would pass U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4) return kReplacement;

    const int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // Keeps the lead's payload bits: 5, 4 or 3 of them for 1, 2 or 3 following bytes. For E2 82 AC
    // that is 2, then 0x82, then 0x20AC.
    char32_t c = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        // The byte that breaks the sequence stays in the text, so it can begin the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        c = c << 6 | (take() & 0x3F);
    }
    // The least value that needs this many following bytes. E0 80 80 yields 0, below 0x800, and is
    // refused as overlong.
    constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    const bool valid = c >= kLeast[following] && c <= 0x10FFFF && (c < kHighSurrogates || c >= kBeyondSurrogates);
    return valid ? c : kReplacement;
}

std::u32string DecodeUtf16(std::string_view bytes, bool bigEndian) {
    const auto unit = [&](std::size_t at) -> char32_t {
        // Covers an odd last byte and also the look-ahead past the end, where the result is no low
        // surrogate and so completes no pair.
        if (at + 1 >= bytes.size()) return kReplacement;
        // The flag serves as an offset of 0 or 1: in little-endian order the high byte is the
        // second one.
        return static_cast<unsigned char>(bytes[at + !bigEndian]) << 8 |
               static_cast<unsigned char>(bytes[at + bigEndian]);
    };
    std::u32string characters;
    for (std::size_t at = 0; at < bytes.size(); at += 2) {
        const char32_t c = unit(at), next = unit(at + 2);
        if (c < kHighSurrogates || c >= kBeyondSurrogates) {
            characters += c;
        } else if (c < kLowSurrogates && next >= kLowSurrogates && next < kBeyondSurrogates) {
            // D83D DE00 gives 0x3D << 10 | 0x200, which is 0xF600, and with 0x10000 added U+1F600.
            characters += 0x10000 + ((c - kHighSurrogates) << 10 | (next - kLowSurrogates));
            at += 2;
        } else {
            characters += kReplacement;
        }
    }
    return characters;
}

std::u32string DecodeUtf32(std::string_view bytes, bool bigEndian) {
    std::u32string characters;
    for (std::size_t at = 0; at < bytes.size(); at += 4) {
        // One to three bytes left over become a single replacement.
        if (at + 4 > bytes.size()) {
            characters += kReplacement;
            break;
        }
        char32_t c = 0;
        for (int i = 0; i < 4; ++i)
            c |= char32_t{static_cast<unsigned char>(bytes[at + i])} << 8 * (bigEndian ? 3 - i : i);
        const bool valid = c <= 0x10FFFF && (c < kHighSurrogates || c >= kBeyondSurrogates);
        characters += valid ? c : kReplacement;
    }
    return characters;
}

}  // namespace

std::optional<int> TryParseInt(std::string_view text) { return TryParse<int>(text); }
std::optional<std::int64_t> TryParseInt64(std::string_view text) { return TryParse<std::int64_t>(text); }
std::optional<float> TryParseFloat(std::string_view text) { return TryParse<float>(text); }
std::optional<double> TryParseDouble(std::string_view text) { return TryParse<double>(text); }

std::optional<bool> TryParseBool(std::string_view text) {
    const std::string word = ToLower(Trimmed(text));
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

int ParseInt(std::string_view text) { return Require(TryParseInt(text), text, "an integer"); }
std::int64_t ParseInt64(std::string_view text) { return Require(TryParseInt64(text), text, "an integer"); }
float ParseFloat(std::string_view text) { return Require(TryParseFloat(text), text, "a number"); }
double ParseDouble(std::string_view text) { return Require(TryParseDouble(text), text, "a number"); }
bool ParseBool(std::string_view text) { return Require(TryParseBool(text), text, "true or false"); }

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 for ever, so it skips the loop and the text stays one
    // piece. "a,,b" at "," gives "a", "" and "b".
    for (auto end = text.find(separator); !separator.empty() && end != text.npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> Split(std::string_view text, char separator) { return Split(text, {&separator, 1}); }

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (std::size_t i = 0; i < pieces.size(); ++i) text.append(i ? separator : "").append(pieces[i]);
    return text;
}

std::string Trim(std::string_view text) { return std::string(Trimmed(text)); }
std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}
std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }
std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    constexpr unsigned kLeads[] = {0, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t c : characters) {
        // The number of bytes after the lead. U+20AC needs 2: the lead is 0xE0 | 2, followed by
        // 0x82 and 0xAC.
        const int following = (c >= 0x80) + (c >= 0x800) + (c >= 0x10000);
        text += static_cast<char>(kLeads[following] | c >> 6 * following);
        for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (c >> 6 * i & 0x3F));
    }
    return text;
}

int Utf16Length(std::string_view text) {
    int length = 0;
    while (!text.empty()) length += TakeCharacter(text) >= 0x10000 ? 2 : 1;
    return length;
}

std::string DecodeTextFile(std::string_view bytes) {
    using namespace std::string_view_literals;
    // The UTF-32 little-endian mark begins with the UTF-16 one, so it is looked for first.
    if (bytes.starts_with("\xFF\xFE\0\0"sv)) return EncodeUtf8(DecodeUtf32(bytes.substr(4), false));
    if (bytes.starts_with("\0\0\xFE\xFF"sv)) return EncodeUtf8(DecodeUtf32(bytes.substr(4), true));
    // These marks hold no zero byte, so plain literals do; the UTF-32 ones need their length kept
    // by `sv`.
    if (bytes.starts_with("\xFF\xFE")) return EncodeUtf8(DecodeUtf16(bytes.substr(2), false));
    if (bytes.starts_with("\xFE\xFF")) return EncodeUtf8(DecodeUtf16(bytes.substr(2), true));
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    return EncodeUtf8(DecodeUtf8(bytes));
}

}  // namespace engine
