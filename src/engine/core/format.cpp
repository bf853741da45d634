/*
 * Fills placeholders such as `{0:F2}` in a text with values. `FormatList` scans the text and hands
 * each placeholder to `FillPlaceholder`, which picks the value by index and lets `FormatArg::Text`
 * write it. A number with a pattern is first spelled in plain decimal digits; `ReadStyle` turns
 * the pattern into a `NumberStyle`, and `ApplyStyle` rounds and lays out those digits as text.
 */
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/error.h"
#include "engine/core/text.h"

namespace engine {
namespace {

/// How many digits a pattern asks for, and the text round them.
struct NumberStyle {
    int leastWhole = 1;
    int leastDecimals = 0;
    int mostDecimals = 0;
    bool grouped = false;
    std::string_view prefix, suffix;
};

// Takes a letter with an optional count ("D3", "F", "N0") or a picture of digits. "#,##0.0#" gives
// at least one whole digit, one to two decimals, and grouping; what stands before and after the
// digits becomes prefix and suffix. The pattern must not be empty, which the callers check.
NumberStyle ReadStyle(std::string_view pattern) {
    const std::optional<int> count = TryParseInt(pattern.substr(1));
    // A picture such as "00" gets in here too, as its tail reads as a count, but '0' matches no
    // case and it goes on below.
    if (count || pattern.size() == 1) {
        switch (std::toupper(pattern[0])) {
            case 'D': return {count.value_or(1)};
            case 'F': return {1, count.value_or(2), count.value_or(2)};
            case 'N': return {1, count.value_or(2), count.value_or(2), true};
        }
    }
    const auto first = pattern.find_first_of("0#");
    if (first == pattern.npos) throw Error(Format("'{0}' is no number pattern", pattern));
    const auto end = pattern.find_last_of("0#") + 1;
    const std::string_view digits = pattern.substr(first, end - first);
    const std::string_view whole = digits.substr(0, digits.find('.'));
    // Without a point `whole` is all of `digits`, and the `min` keeps the start from passing the
    // end.
    const std::string_view decimals = digits.substr(std::min(digits.size(), whole.size() + 1));
    return {static_cast<int>(std::ranges::count(whole, '0')),
            static_cast<int>(std::ranges::count(decimals, '0')),
            static_cast<int>(decimals.size()),
            HasText(whole, ","),
            pattern.substr(0, first),
            pattern.substr(end)};
}

// Adds one to the last digit and carries leftwards: "199" becomes "200", and "99" grows to "100".
void AddOne(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (++*digit <= '9') return;
        *digit = '0';
    }
    digits.insert(0, "1");
}

/// Rounds the decimal digits rather than the binary value, so that 2.5 and 0.15 both go up.
std::string ApplyStyle(std::string_view plain, const NumberStyle& style) {
    const bool negative = plain.starts_with('-');
    const std::vector<std::string> sides = Split(plain.substr(negative), '.');
    std::string decimals = sides.size() > 1 ? sides[1] : "";
    // Keeps one decimal more than wanted, to decide the rounding. 2.345 with two decimals gives
    // the digits "234" and a last '5', so they become "235", written 2.35.
    decimals.resize(style.mostDecimals + 1, '0');
    std::string digits = sides[0] + decimals.substr(0, style.mostDecimals);
    if (decimals.back() >= '5') AddOne(digits);

    // Counted from the end, since a carry may have added a digit: 9.99 with one decimal turns "99"
    // into "100", which splits into "10" and "0".
    std::string whole = digits.substr(0, digits.size() - style.mostDecimals);
    decimals = digits.substr(whole.size());
    while (std::ssize(decimals) > style.leastDecimals && decimals.back() == '0') decimals.pop_back();
    // A lone zero goes, so that "#.0" writes 0.5 as ".5"; the next line puts back as many zeros as
    // the style demands.
    if (whole == "0") whole.clear();
    if (std::ssize(whole) < style.leastWhole) whole.insert(0, style.leastWhole - whole.size(), '0');
    // Goes from right to left so that earlier commas do not shift later positions. `at` is signed,
    // so a short number ends the loop at once.
    for (auto at = std::ssize(whole) - 3; style.grouped && at > 0; at -= 3) whole.insert(at, ",");

    // A value that rounds to zero loses its sign: -0.04 with one decimal is "0.0".
    const bool showSign = negative && digits.find_first_not_of('0') != digits.npos;
    return fmt::format("{}{}{}{}{}{}", showSign ? "-" : "", style.prefix, whole, decimals.empty() ? "" : ".", decimals,
                       style.suffix);
}

template <class Float>
std::string Shortest(Float value, std::chars_format notation) {
    // Fixed notation of a double needs the most room: 309 digits for the largest, under 330
    // characters for the smallest.
    char buffer[400];
    return {buffer, std::to_chars(buffer, std::end(buffer), value, notation).ptr};
}

template <class Float>
std::string FloatText(Float value, std::string_view pattern) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) value = 0;  // Drops the sign of -0.
    if (pattern.starts_with('G')) return fmt::format("{:.{}G}", value, ParseInt(pattern.substr(1)));
    if (!pattern.empty()) return ApplyStyle(Shortest(value, std::chars_format::fixed), ReadStyle(pattern));
    // From 0.0001 up to, but not including, 1e15 a number is written out; beyond that 1e15 becomes
    // "1E+15". The limits have the value's own type, so that 0.0001f is not below its limit.
    const bool extreme = value != 0 && (std::abs(value) < Float(1e-4) || std::abs(value) >= Float(1e15));
    return ToUpper(Shortest(value, extreme ? std::chars_format::scientific : std::chars_format::fixed));
}

std::string FillPlaceholder(std::string_view placeholder, std::span<const FormatArg> values, std::string_view format) {
    const auto colon = placeholder.find(':');
    // A placeholder that does not start with a number becomes -1 and fails the range check like an
    // index that is too large.
    const int index = TryParseInt(placeholder.substr(0, colon)).value_or(-1);
    if (index < 0 || index >= std::ssize(values))
        throw Error(Format("no value for {{{0}}} in '{1}'", placeholder, format));
    return values[index].Text(colon == placeholder.npos ? "" : placeholder.substr(colon + 1));
}

}  // namespace

std::string FormatArg::Text(std::string_view pattern) const {
    // A text ignores its pattern.
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* number = std::get_if<float>(&value)) return FloatText(*number, pattern);
    if (const auto* number = std::get_if<double>(&value)) return FloatText(*number, pattern);
    const std::string digits = std::to_string(std::get<std::int64_t>(value));
    return pattern.empty() || pattern[0] == 'G' ? digits : ApplyStyle(digits, ReadStyle(pattern));
}

std::string FormatList(std::string_view format, std::span<const FormatArg> values) {
    std::string result;
    for (std::size_t at = 0; at < format.size(); ++at) {
        const char c = format[at];
        // Doubled braces are tried first, so "{{{0}}}" with 7 gives "{7}". A single closing brace
        // is kept as it is.
        if ((c == '{' || c == '}') && at + 1 < format.size() && format[at + 1] == c) {
            result += format[++at];
        } else if (c == '{') {
            const auto close = format.find('}', at);
            if (close == format.npos) throw Error(Format("an unclosed brace in '{0}'", format));
            result += FillPlaceholder(format.substr(at + 1, close - at - 1), values, format);
            at = close;
        } else {
            result += c;
        }
    }
    return result;
}

}  // namespace engine
