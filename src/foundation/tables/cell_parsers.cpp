/*
 * Turns cell text into vectors, colours and type ids. The vector parsers of `GetTableTools` take
 * the separator as a pattern and tolerate a wrong number of pieces, while those of `ContentTools`
 * split at "|" and throw.
 */
#include "foundation/tables/cell_parsers.h"

#include <array>
#include <map>

#include "engine/core/calendar.h"
#include "foundation/util/tools.h"

namespace game::GetTableTools {

Vec3 SplitStringToVector3(const std::string& str, const std::string& symbol) { return Tools::SplitString(str, symbol); }

// With "," as the symbol, "1.5,2" gives (1.5, 2), while "1,2,3" makes three pieces and gives (0,
// 0). As the symbol is a pattern, a separator such as "|" has to be escaped.
Vec2 SplitStringToVector2(const std::string& str, const std::string& symbol) {
    const std::vector<std::string> pieces = Tools::SplitByPattern(str, symbol);
    if (pieces.size() == 2) return {ParseFloat(pieces.at(0)), ParseFloat(pieces.at(1))};
    Log::Error(Format("字符长度：{0}字符串拆分为Vector2失败，字符串不可转换到Vector2:{1}", pieces.size(), str));
    return Vec2(0);
}

std::type_index GetTypeByString(std::string_view type) {
    using Guid = std::array<std::uint8_t, 16>;
    // Built once, on the first call. A new key must be in lower case, because the lookup lowers
    // the word before it searches: "INT" finds "int".
    static const std::map<std::string, std::type_index> kTypes{
        {"string", typeid(std::string)},
        {"char", typeid(char16_t)},
        {"bool", typeid(bool)},
        {"sbyte", typeid(std::int8_t)},
        {"byte", typeid(std::uint8_t)},
        {"short", typeid(std::int16_t)},
        {"ushort", typeid(std::uint16_t)},
        {"int", typeid(std::int32_t)},
        {"uint", typeid(std::uint32_t)},
        {"long", typeid(std::int64_t)},
        {"ulong", typeid(std::uint64_t)},
        {"float", typeid(float)},
        {"double", typeid(double)},
        {"decimal", typeid(long double)},
        {"guid", typeid(Guid)},
        {"date", typeid(DateTime)},
        {"datetime", typeid(DateTime)},
        {"object", typeid(Any)},
        // The engine's value types, by their own names
        {"vec2", typeid(Vec2)},
        {"vec3", typeid(Vec3)},
        {"vec4", typeid(Vec4)},
        {"quat", typeid(Quat)},
        {"color", typeid(Color)},
    };
    const auto found = kTypes.find(ToLower(type));
    if (found == kTypes.end()) throw Error(Format("'{0}' names no type", type));
    return found->second;
}

}  // namespace game::GetTableTools

namespace game::ContentTools {

Color FormatStringToColor(const std::string& content) {
    const std::vector<std::string> pieces = FormatStringToStringArray(content);
    if (pieces.size() != 4) throw Error(content + "不满足颜色格式!,转化失败");
    // Brings 0 to 255 down to 0 to 1, so "255|51|0|255" becomes (1, 0.2, 0, 1). A number outside
    // that range is not clamped here.
    const auto channel = [&](int index) { return ParseFloat(pieces.at(index)) / 255; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

// "1|2|3" gives (1, 2, 3), while "1|2" throws before either number is parsed.
Vec3 FormatStringToVector3(std::string_view content) {
    const std::vector<std::string> pieces = FormatStringToStringArray(content);
    if (pieces.size() != 3) throw Error("不满足Vector3格式，格式化失败！");
    return {ParseFloat(pieces.at(0)), ParseFloat(pieces.at(1)), ParseFloat(pieces.at(2))};
}

}  // namespace game::ContentTools
