#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/enum.h"

namespace engine {

// Text is UTF-8 throughout, and nothing here depends on the locale.

/// One value for a `{0}` placeholder: a number, a flag ("True", "False"), a named enumeration or a text.
class FormatArg {
public:
    FormatArg(bool flag) : value(std::string(flag ? "True" : "False")) {}
    template <std::integral T>
    FormatArg(T number) : value(static_cast<std::int64_t>(number)) {}
    FormatArg(float number) : value(number) {}
    FormatArg(double number) : value(number) {}
    FormatArg(const char* text) : value(std::string(text)) {}
    FormatArg(std::string_view text) : value(std::string(text)) {}
    FormatArg(std::string text) : value(std::move(text)) {}
    template <NamedEnum E>
    FormatArg(E member) : value(EnumName(member)) {}

    std::string Text(std::string_view pattern) const;

private:
    std::variant<std::int64_t, float, double, std::string> value;
};

/// A value as text. Without a pattern a float takes its shortest form ("12", "12.5"). Number patterns round ties away
/// from zero: "0", "00", "0.0", "0.##", "F1" (fixed), "N1" (fixed, grouped), "D2" (padded), "G7" (significant digits).
inline std::string ToText(const FormatArg& value, std::string_view pattern = {}) { return value.Text(pattern); }

std::string FormatList(std::string_view format, std::span<const FormatArg> values);

/// Fills `{0}` and `{1:pattern}`; `{{` and `}}` are braces. An index beyond the values throws.
template <class... A>
std::string Format(std::string_view format, const A&... values) {
    const std::vector<FormatArg> list{FormatArg(values)...};
    return FormatList(format, list);
}

// The whole text must be the value, apart from blanks around it. The plain forms throw.
std::optional<int> TryParseInt(std::string_view text);
std::optional<std::int64_t> TryParseInt64(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
std::optional<bool> TryParseBool(std::string_view text);  ///< "true" or "false" in any case.
int ParseInt(std::string_view text);
std::int64_t ParseInt64(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);
bool ParseBool(std::string_view text);

/// Keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Trim(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
/// Changes ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
inline bool HasText(std::string_view text, std::string_view piece) { return text.find(piece) != text.npos; }

/// Bad bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
/// The length in 16-bit units.
int Utf16Length(std::string_view text);
/// A text file's bytes as valid UTF-8, honouring a UTF-8, UTF-16 or UTF-32 byte-order mark.
std::string DecodeTextFile(std::string_view bytes);

}  // namespace engine
