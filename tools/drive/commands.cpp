/*
 * Keeps the table that commands, reporters and goals are added to, and runs a line of text against
 * it. AddCommand turns a usage line into limits on the number of words. Run splits the line by the
 * same rules, finds the entry by the first word, checks the rest against those limits and passes
 * it on as Words, whose readers throw an Error that quotes a word they cannot use.
 */
#include "drive/commands.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <iomanip>
#include <sstream>

namespace game::drive {
namespace {

std::vector<std::string> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream stream{std::string(line)};
    // A quoted word may hold blanks, and "" gives an empty word that still counts.
    for (std::string word; stream >> std::quoted(word);) words.push_back(word);
    return words;
}

}  // namespace

int Words::Int(int index) const {
    const std::optional<int> number = TryParseInt(Text(index));
    if (!number) throw Error(Format("'{0}' is not a whole number", Text(index)));
    return *number;
}

float Words::Float(int index) const {
    const std::optional<float> number = TryParseFloat(Text(index));
    if (!number || !std::isfinite(*number)) throw Error(Format("'{0}' is not a number", Text(index)));
    return *number;
}

float Words::Seconds(int index) const {
    constexpr float kLongest = 3e7f;  // Nearly a year, whose frames still fit an int.
    const float seconds = Float(index);
    // Float has already refused NaN, which would pass both of these comparisons.
    if (seconds < 0 || seconds > kLongest)
        throw Error(Format("'{0}' is not from 0 to {1:0} seconds", Text(index), kLongest));
    return seconds;
}

CommandTable& CommandTable::Instance() {
    // Built on first use, so it is ready whichever source file adds to it first at startup.
    static CommandTable table;
    return table;
}

Json CommandTable::Run(Session& session, std::string_view line) const {
    std::vector<std::string> words = SplitWords(line);
    const std::string name = words.empty() ? "" : words.front();
    const Entry* entry = commands.Find(name);
    if (!entry) {
        std::vector<std::string> names = commands.Keys();
        std::sort(names.begin(), names.end());
        throw Error(Format("there is no command '{0}'; there are {1}", name, Join(names, ", ")));
    }
    // Only the arguments are counted, so the name goes first. An empty line has looked up the
    // empty name above.
    words.erase(words.begin());
    if (std::ssize(words) < entry->leastWords || std::ssize(words) > entry->mostWords)
        throw Error("usage: " + entry->usage);
    return entry->run(session, Words(std::move(words)));
}

void AddCommand(std::string_view usage, Command command) {
    const std::vector<std::string> words = SplitWords(usage);
    // "until NAME [S]" has three words and one bracket, so it takes at most 2 and at least 2 - 1 =
    // 1. Each optional word therefore needs its own bracket, with no blank inside it.
    const int most = static_cast<int>(words.size()) - 1;
    const int optional = static_cast<int>(std::count(usage.begin(), usage.end(), '['));
    CommandTable::Instance().commands.Add(
        words.front(), {std::string(usage), most - optional, HasText(usage, "...") ? INT_MAX : most, command});
}

void AddToState(Reporter reporter) { CommandTable::Instance().state.push_back(reporter); }
void AddToStats(Reporter reporter) { CommandTable::Instance().stats.push_back(reporter); }
void AddGoal(Goal goal) { CommandTable::Instance().goals.push_back(goal); }

}  // namespace game::drive
