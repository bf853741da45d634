/*
 * Moves the game through time: for a number of seconds, until a goal comes, or across an absence
 * in which no frames run. It also ends the session, and adds the active scene's name as a goal for
 * `until`.
 */
#include <algorithm>

#include "desktop/application.h"
#include "drive/commands.h"
#include "engine/core/calendar.h"
#include "engine/scene/scenes.h"

namespace game::drive {
namespace {

constexpr float kDefaultPatience = 60;

Json Wait(Session& session, const Words& words) {
    session.RunSeconds(words.Seconds(0));
    return {};
}

bool IsActiveScene(const std::string& name) { return Scenes::ActiveName() == name; }

Json RunUntil(Session& session, const Words& words) {
    const std::string& name = words.Text(0);
    const float patience = words.Count() > 1 ? words.Seconds(1) : kDefaultPatience;
    const std::vector<Goal>& goals = CommandTable::Instance().goals;
    // The name is offered to every goal in turn until one agrees, so a scene and a goal of another
    // source file can share this command.
    const auto reached = [&] { return std::any_of(goals.begin(), goals.end(), [&](Goal goal) { return goal(name); }); };
    if (!session.RunUntil(reached, patience)) {
        throw Error(Format("{0} did not come in {1} s; the scene is '{2}'", name, patience, Scenes::ActiveName()));
    }
    return {};
}

Json Leave(Session& session, const Words& words) {
    // Not read by Words::Seconds, whose limit of 3e7 is there for frames; an absence runs none and
    // may be longer.
    const std::optional<double> seconds = TryParseDouble(words.Text(0));
    constexpr double kLongestAbsence = 1e10;
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!seconds || !(*seconds >= 0 && *seconds <= kLongestAbsence)) throw Error("leave takes a number of seconds");
    // The clock must jump while the application is minimised, so that the game meets the time as
    // an absence on its return. The frames afterwards let it respond before the command answers.
    session.App().SetMinimised(true);
    Calendar::Advance(*seconds);
    session.App().SetMinimised(false);
    session.RunFrames();
    return {};
}

Json Quit(Session& session, const Words&) {
    session.Quit();
    return {};
}

AT_STARTUP(AddCommand("wait S", Wait));
AT_STARTUP(AddCommand("until NAME [S]", RunUntil));
AT_STARTUP(AddCommand("leave S", Leave));
AT_STARTUP(AddCommand("quit", Quit));
AT_STARTUP(AddGoal(IsActiveScene));

}  // namespace
}  // namespace game::drive
