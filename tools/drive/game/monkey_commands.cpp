// `monkey N`: random taps, drags, joystick moves and absences. It fails if they lead to a fault or a negative balance.

#include <deque>
#include <set>

#include "drive/commands.h"
#include "drive/game/autoplay/habits.h"
#include "drive/pointing.h"
#include "engine/platform/input.h"
#include "engine/scene/engine.h"
#include "engine/widgets/inspection.h"
#include "engine/widgets/joystick.h"
#include "level/control/game_manager.h"
#include "playerdata/account/user_data_manager.h"

namespace game::drive {

namespace {

constexpr int kFinger = 1;
constexpr int kRemembered = 6;
constexpr int kQuittingOdds = 12;  ///< It takes one in so many of its chances to give up a run.
constexpr float kLongestDrag = 500;
/// Mostly quicker than a window's animation, which is where the faults are.
constexpr std::array kPauses{0, 0, 1, 2, 5, 10, 20, 40, 90};
// In seconds, from no time at all to eight days. 26 hours is longer than a day, so it is sure to
// cross a midnight.
constexpr std::array kAbsences{0, 5, 600, 4 * 3600, 26 * 3600, 8 * 24 * 3600};

// Plays weighted random moves and gathers trouble from two sources: faults, which the log listener
// hands over whenever they occur, and balances, which are checked after each move. The listener
// holds `this`, so the object must stay where it was built until the destructor removes the
// listener.
class Monkey {
public:
    // The dice are a generator of their own, seeded once, so the game's random draws do not shift
    // the order of the moves.
    explicit Monkey(Session& session) : session(session), dice(Random::Range(1, std::numeric_limits<int>::max())) {
        listener = Log::AddListener([this](LogLevel level, const std::string& message) {
            if (level == LogLevel::Fault) Note(message);
        });
    }
    ~Monkey() { Log::RemoveListener(listener); }

    /// Gives each different thing that went wrong, with the moves that first led to it.
    std::vector<std::string> Play(int moves) {
        // The counter is a member so that Note can name the move even when the listener calls it
        // in the middle of one.
        for (move = 1; move <= moves; ++move) {
            Move();
            session.RunFrames(OneOf(kPauses));
            if (HasDebts()) Note("a balance is negative");
        }
        // The last Hold may have left the stick pushed, so it is let go here.
        Joystick::Hold({});
        return findings;
    }

private:
    void Move() {
        // Gives 0 to 99, and each test below takes the share up to its bound. A failed first test
        // falls through to the second, so 12 means autoplay in a level with no window waiting, but
        // a tap elsewhere. Only 99 leads to an absence.
        const int percent = dice.Range(0, 100);
        // Left to itself it would never get far in a level.
        if (percent < 25 && GameManager::IsGameing() && WaitingWindows().empty()) return Run("autoplay run 3");
        if (percent < 60) return TapControl();
        // A swipe of no length is a press and release at a random point, whether or not a control
        // is there.
        if (percent < 70) return Swipe({});
        // Each axis goes up to 500 either way, so a diagonal drag can reach about 707.
        if (percent < 80) return Swipe(AnyWay() * kLongestDrag);
        if (percent < 90) return Hold(AnyWay());
        if (percent < 99) return Hold({});
        Run(Format("leave {0}", OneOf(kAbsences)));
    }

    void TapControl() {
        const std::vector<std::string> controls = Inspection::Look().buttons;
        // Lets a little time pass, as a control may appear later.
        if (controls.empty()) return Run("wait 0.2");
        const std::string path = OneOf(controls);
        const bool mayLeave = dice.Range(0, kQuittingOdds) == 0;
        // A refused way back still uses up the move, but it is not remembered, since nothing was
        // done.
        if (path.ends_with("/Btns/Back") && !mayLeave) return;
        // Remembered before it is done, so that a fault logged during the tap lists the tap as
        // well. Swipe and Run keep the same order.
        Remember("tap " + path);
        Tap(session, path);
    }

    void Swipe(Vec2 way) {
        using enum PointerInput::Kind;
        const Vec2 from = Anywhere();
        Remember(Format("swipe from {0:F0},{1:F0} by {2:F0},{3:F0}", from.x, from.y, way.x, way.y));
        // A swipe from 100,200 by 60,-40 posts down at 100,200, moves to 130,180 and 160,160, and
        // up at 160,160. The frame after each lets the game meet them one at a time.
        for (const auto& [kind, share] : {std::pair(Down, 0.f), {Move, 0.5f}, {Move, 1.f}, {Up, 1.f}}) {
            Input::Post({.kind = kind, .position = from + way * share, .pointer = kFinger});
            session.RunFrames();
        }
    }

    void Hold(Vec2 way) { Run(Format("stick {0:F2} {1:F2}", way.x, way.y)); }

    // An error thrown by the command is not caught here, so it ends the play at once, unlike a
    // logged fault.
    void Run(const std::string& line) {
        Remember(line);
        CommandTable::Instance().Run(session, line);
    }

    void Remember(const std::string& what) {
        latest.push_back(what);
        if (Count(latest) > kRemembered) latest.pop_front();
    }

    void Note(const std::string& trouble) {
        // A negative balance is noted again after each move for as long as it lasts, and a fault
        // can recur, so only the first time is kept.
        if (!troubles.insert(trouble).second) return;
        findings.push_back(
            Format("{0} (move {1}, after: {2})", trouble, move, Join({latest.begin(), latest.end()}, "; ")));
    }

    static bool HasDebts() {
        // The account is read only once its manager exists and is ready, because moves can also be
        // made during the start-up.
        if (!UserDataManager::Existing() || !UserDataManager::Instance().isInstance) return false;
        const UserPersisten& account = Account();
        const int least = std::min({account.UserDiamond(), account.UserGem(), account.UserMp(),
                                    account.UserCultivation(), account.UserTalentEnergy(), account.UserAwakenStone()});
        return least < 0 || account.UserMoney() < 0 ||
               std::ranges::any_of(Props().propInfos, [](const auto& stack) { return stack->Number < 0; });
    }

    template <class List>
    typename List::value_type OneOf(const List& list) {
        // The list must not be empty, and the upper bound of the range is exclusive. TapControl
        // checks its list first, and the constant lists have entries.
        return list.at(dice.Range(0, Count(list)));
    }
    Vec2 Anywhere() { return Vec2(Engine::Current().screenSize) * Vec2{dice.Value(), dice.Value()}; }
    Vec2 AnyWay() { return {dice.Range(-1.f, 1.f), dice.Range(-1.f, 1.f)}; }

    Session& session;
    RandomGenerator dice;
    int listener = 0;
    int move = 0;
    std::deque<std::string> latest;
    std::set<std::string> troubles;
    std::vector<std::string> findings;
};

Json MonkeyCommand(Session& session, const Words& words) {
    const std::vector<std::string> findings = Monkey(session).Play(words.Int(0));
    if (!findings.empty()) throw Error(Join(findings, "\n"));
    return nullptr;
}

AT_STARTUP(AddCommand("monkey N", MonkeyCommand));

}  // namespace

}  // namespace game::drive
