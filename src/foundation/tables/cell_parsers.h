#pragma once

#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "foundation/prelude.h"

/// Turns the text of a cell into vectors, lists and maps.
namespace game::GetTableTools {

// `symbol` is a regular expression. A wrong number of pieces is logged and gives zero.
Vec3 SplitStringToVector3(const std::string& str, const std::string& symbol);
Vec2 SplitStringToVector2(const std::string& str, const std::string& symbol);

inline std::vector<std::string> StringSplits(std::string_view str, std::string_view split) { return Split(str, split); }

/// The type behind a word such as "int" or "string", in any case. An unknown word throws.
std::type_index GetTypeByString(std::string_view type);

template <class T>
T GetValue(std::string_view value) {
    if constexpr (std::same_as<T, bool>) {
        return ParseBool(value);
    } else if constexpr (std::same_as<T, int>) {
        return ParseInt(value);
    } else if constexpr (std::same_as<T, std::int64_t>) {
        return ParseInt64(value);
    } else if constexpr (std::same_as<T, float>) {
        return ParseFloat(value);
    } else if constexpr (std::same_as<T, double>) {
        return ParseDouble(value);
    } else if constexpr (NamedEnum<T>) {
        return ParseEnum<T>(value);
    } else {
        return T(value);
    }
}

template <class T>
std::vector<T> GetArray(std::string_view str, char spliteChar) {
    std::vector<T> values;
    for (const std::string& piece : Split(str, spliteChar)) values.push_back(GetValue<T>(piece));
    return values;
}

/// From "key:value,key:value". A bad or repeated entry is logged and ends the reading.
template <class K, class V>
OrderedMap<K, V> GetDicInfos(std::string_view str) {
    OrderedMap<K, V> map;
    try {
        for (const std::string& entry : Split(str, ',')) {
            const std::vector<std::string> pair = Split(entry, ':');
            map.Add(GetValue<K>(pair.at(0)), GetValue<V>(pair.at(1)));
        }
    } catch (const std::exception&) {
        Log::Error("字典读取错误，不能有相同Key：" + std::string(str));
    }
    return map;
}

}  // namespace game::GetTableTools

/// The same for cells whose pieces are parted by "|". A wrong number of pieces throws.
namespace game::ContentTools {

/// From red, green, blue and opacity, each from 0 to 255.
Color FormatStringToColor(const std::string& content);
Vec3 FormatStringToVector3(std::string_view content);
inline bool FormatStringToBool(std::string_view content) { return content == "1"; }
inline std::vector<std::string> FormatStringToStringArray(std::string_view content) { return Split(content, '|'); }
inline std::vector<std::string> FormatStringToStringArrayBySymbol(char symbol, std::string_view content) {
    return Split(content, symbol);
}

}  // namespace game::ContentTools
