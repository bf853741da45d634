// The helpers of tools.h that write and split text.

#include <regex>

#include "foundation/time/date_time_tools.h"
#include "foundation/util/tools.h"

namespace game::Tools {

// Units are tried from the largest down and compared by absolute value, so -1500 becomes "-1.5K".
// As an attack value 250000 stays in full, while 2500000 becomes "2.5M" either way.
std::string ValueChange(double data, int decimalPlaces, bool isAttack) {
    static constexpr std::pair<double, const char*> kUnits[] = {{1e12, "T"}, {1e9, "B"}, {1e6, "M"}, {1e3, "K"}};
    constexpr double kLongestAttack = 1e6;

    // Adding zero turns a negative zero into a plain one.
    const auto rounded = [&](double value) { return ToText(RoundHalfEven(value, decimalPlaces) + 0.0); };
    if (isAttack && std::abs(data) < kLongestAttack) return rounded(data);
    for (const auto& [unit, suffix] : kUnits) {
        if (std::abs(data) >= unit) return rounded(data / unit) + suffix;
    }
    return rounded(data);
}

// Minutes are not carried into hours: 3600 gives "60:00".
std::string UpdateTime(int inputTime) { return PadTwo(inputTime / 60) + ":" + PadTwo(inputTime % 60); }

std::vector<std::string> SplitByPattern(const std::string& str, const std::string& pattern) {
    // Tables split thousands of cells at a plain comma, and compiling an expression is slow.
    if (!pattern.empty() && pattern.find_first_of(R"(\^$.|?*+()[]{})") == pattern.npos) return Split(str, pattern);

    const std::regex separator(pattern);
    std::vector<std::string> pieces;
    auto start = str.begin();
    // Each piece runs from the end of the previous match to the start of this one. With the
    // pattern "[0-9]+", "a1b22c" gives "a", "b" and "c".
    for (std::sregex_iterator match(str.begin(), str.end(), separator), end; match != end; ++match) {
        pieces.emplace_back(start, (*match)[0].first);
        start = (*match)[0].second;
    }
    // The rest after the last match is added even when empty, so text without a match comes back
    // whole as one piece.
    pieces.emplace_back(start, str.end());
    return pieces;
}

Vec3 SplitString(const std::string& str, const std::string& symbol) {
    const std::vector<std::string> pieces = SplitByPattern(str, symbol);
    if (pieces.size() == 3) return {ParseFloat(pieces.at(0)), ParseFloat(pieces.at(1)), ParseFloat(pieces.at(2))};
    Log::Error(Format("字符长度：{0}字符串拆分为Vector3失败，字符串不可转换到Vector3:{1}", pieces.size(), str));
    return Vec3(0);
}

// `symbol` parts the vectors and a comma their numbers: "1,2,3;4,5,6" at ";" gives two. A
// malformed piece still takes its place as zero, so later positions do not shift.
std::vector<Vec3> SplitAndSubstituteString(const std::string& str, const std::string& symbol) {
    std::vector<Vec3> vectors;
    for (const std::string& piece : SplitByPattern(str, symbol)) vectors.push_back(SplitString(piece, ","));
    return vectors;
}

}  // namespace game::Tools
