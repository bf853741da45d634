#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "drive/session.h"
#include "engine/core/json.h"
#include "engine/core/registry.h"
#include "foundation/prelude.h"

// A family of commands is one source file that adds itself; there is no central list:
//
//     Json Saved(Session&, const Words& words) { return Json::Object({{"value", Lookup(words.Text(0))}}); }
//     AT_STARTUP(AddCommand("saved KEY", Saved));

namespace game::drive {

/// What follows a command's name. Blanks part the words, except inside double quotes. A wrong kind throws.
class Words {
public:
    explicit Words(std::vector<std::string> words) : words(std::move(words)) {}

    int Count() const { return static_cast<int>(words.size()); }
    const std::string& Text(int index) const { return words.at(index); }
    int Int(int index) const;
    float Float(int index) const;
    /// A number that is not negative.
    float Seconds(int index) const;

private:
    std::vector<std::string> words;
};

/// Gives the members of its answer beside "ok", or null for none. It fails by throwing an `Error`.
using Command = Json (*)(Session& session, const Words& words);

/// `usage` is the name and the words that it takes, optional ones in brackets: "until NAME [S]". With "..." in it
/// there may be any number more.
void AddCommand(std::string_view usage, Command command);

/// Sets members of an answer. It must not start anything that the game has not started itself.
using Reporter = void (*)(Json& answer);
void AddToState(Reporter reporter);
void AddToStats(Reporter reporter);

/// Whether what `until NAME` waits for has come. The command ends when any of these says so.
using Goal = bool (*)(const std::string& name);
void AddGoal(Goal goal);

/// Everything that has been added, for the session and the built-in commands.
struct CommandTable {
    /// A command's usage line, how many words it takes, and what runs it.
    struct Entry {
        std::string usage;
        int leastWords = 0;
        int mostWords = 0;
        Command run = nullptr;
    };

    static CommandTable& Instance();
    /// Finds the line's command, checks the number of its words and runs it.
    Json Run(Session& session, std::string_view line) const;

    OrderedMap<std::string, Entry> commands;
    std::vector<Reporter> state;
    std::vector<Reporter> stats;
    std::vector<Goal> goals;
};

}  // namespace game::drive
