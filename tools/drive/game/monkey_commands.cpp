// `monkey N`: random taps, drags, joystick moves and absences. It fails at the first fault or negative balance.

#include <deque>

#include "drive/commands.h"
#include "drive/pointing.h"
#include "engine/platform/input.h"
#include "engine/scene/engine.h"
#include "engine/widgets/inspection.h"
#include "engine/widgets/joystick.h"
#include "playerdata/account/user_data_manager.h"

namespace game::drive {

namespace {

constexpr int kFinger = 1;
constexpr int kRemembered = 8;
constexpr float kLongestDrag = 500;
/// Mostly quicker than a window's animation, which is where the faults are.
constexpr std::array kPauses{0, 0, 1, 2, 5, 10, 20, 40, 90};
constexpr std::array kAbsences{0, 5, 600, 4 * 3600, 26 * 3600, 8 * 24 * 3600};

class Monkey {
public:
    explicit Monkey(Session& session) : session(session), dice(Random::Range(1, std::numeric_limits<int>::max())) {}

    void Play(int moves) {
        const int faults = Log::FaultCount();
        for (int move = 1; move <= moves; ++move) {
            latest.push_back(Move());
            if (Count(latest) > kRemembered) latest.pop_front();
            session.RunFrames(OneOf(kPauses));
            if (Log::FaultCount() > faults) Fail("a fault", move);
            if (HasDebts()) Fail("a negative balance", move);
        }
    }

private:
    /// Says what it did.
    std::string Move() {
        const int percent = dice.Range(0, 100);
        if (percent < 60) return TapControl();
        if (percent < 70) return Swipe(Anywhere(), {});
        if (percent < 80) return Swipe(Anywhere(), AnyWay() * kLongestDrag);
        if (percent < 92) return Run(Format("stick {0} {1}", dice.Range(-1.f, 1.f), dice.Range(-1.f, 1.f)));
        if (percent < 99) return Run("stick 0 0");
        return Run(Format("leave {0}", OneOf(kAbsences)));
    }

    std::string TapControl() {
        const std::vector<std::string> controls = Inspection::Look().buttons;
        if (controls.empty()) return Run("wait 0.2");
        const std::string path = OneOf(controls);
        Tap(session, path);
        return "tap " + path;
    }

    std::string Swipe(Vec2 from, Vec2 way) {
        using enum PointerInput::Kind;
        for (const auto& [kind, share] : {std::pair(Down, 0.f), {Move, 0.5f}, {Move, 1.f}, {Up, 1.f}}) {
            Input::Post({.kind = kind, .position = from + way * share, .pointer = kFinger});
            session.RunFrames();
        }
        return Format("swipe from {0:F0},{1:F0} by {2:F0},{3:F0}", from.x, from.y, way.x, way.y);
    }

    std::string Run(const std::string& line) {
        CommandTable::Instance().Run(session, line);
        return line;
    }

    static bool HasDebts() {
        if (!UserDataManager::Existing() || !UserDataManager::Instance().isInstance) return false;
        const UserPersisten& account = Account();
        const int least = std::min({account.UserDiamond(), account.UserGem(), account.UserMp(),
                                    account.UserCultivation(), account.UserTalentEnergy(), account.UserAwakenStone()});
        return least < 0 || account.UserMoney() < 0 ||
               std::ranges::any_of(Props().propInfos, [](const auto& stack) { return stack->Number < 0; });
    }

    [[noreturn]] void Fail(const std::string& what, int move) const {
        Joystick::Hold({});
        throw Error(Format("{0} at move {1}, after: {2}", what, move, Join({latest.begin(), latest.end()}, "; ")));
    }

    template <class List>
    typename List::value_type OneOf(const List& list) {
        return list.at(dice.Range(0, Count(list)));
    }
    Vec2 Anywhere() { return Vec2(Engine::Current().screenSize) * Vec2{dice.Value(), dice.Value()}; }
    Vec2 AnyWay() { return {dice.Range(-1.f, 1.f), dice.Range(-1.f, 1.f)}; }

    Session& session;
    RandomGenerator dice;
    std::deque<std::string> latest;
};

Json MonkeyCommand(Session& session, const Words& words) {
    Monkey(session).Play(words.Int(0));
    Joystick::Hold({});
    return nullptr;
}

AT_STARTUP(AddCommand("monkey N", MonkeyCommand));

}  // namespace

}  // namespace game::drive
