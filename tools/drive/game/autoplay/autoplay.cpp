/*
 * Plays the game towards a goal in short turns. Play asks HasArrived, lets Act steer and perhaps
 * tap, runs a few frames, adds them to `seconds` and has CheckProgress throw if play is stuck.
 * Events for a win, a loss and a revive arrive while frames run and change `result` and the counts
 * that the next turn reads. The other times kept here are measured on `seconds`, so that count
 * must grow with the frames of each turn.
 */
#include "drive/game/autoplay/autoplay.h"

#include <limits>

#include "actors/enemies/base_boss_entity.h"
#include "actors/hero/player_entity.h"
#include "desktop/application.h"
#include "drive/commands.h"
#include "drive/game/autoplay/habits.h"
#include "drive/game/autoplay/sight.h"
#include "drive/pointing.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/inspection.h"
#include "engine/widgets/joystick.h"
#include "level/control/game_manager.h"
#include "level/guide/guide_manager.h"
#include "level/loading/level_manager.h"
#include "level/tasks/task_manager.h"
#include "screens/lobby/universal_dialog.h"
#include "ui/windows/popup_ui_queue.h"
#include "ui/windows/ui_manager.h"

namespace game::drive {

namespace {

constexpr int kFramesPerTurn = 6;
// The length of a turn in game time; it must match the frames that Play runs, because pilots and
// timers both go by it.
constexpr float kTurnSeconds = kFramesPerTurn * Session::kFrame;
constexpr float kTapPause = 0.5f;
constexpr float kSettleSeconds = 0.6f;  ///< For a window to finish opening.
constexpr float kIdleSeconds = 1.5f;    ///< Longer than any gap between two popups.
constexpr float kStallSeconds = 60;
constexpr float kLongestLevel = 600;
constexpr float kLongestCard = 30;  ///< A rewarded video, with time to spare.
constexpr float kRewardDelay = 3;
constexpr const char* kSettlement = "GameOverWindow";

bool IsOnGuide() { return GuideManager::Existing() && GuideManager::Instance().IsOnGuide(); }
int PresentLevel() { return LevelManager::Existing() ? LevelManager::Instance().level : 0; }

// Adds the hero and the living enemies to an error, each as its name, state and place. It copes
// with there being no game or no hero.
std::string Whereabouts() {
    const auto place = [](Ref<BaseEntity> actor) {
        const Vec3 at = actor->Object()->Position();
        return Format("; {0} in {1} at {2:F1} {3:F1} {4:F1}", actor->Object()->Name(), actor->FsmStateType(), at.x,
                      at.y, at.z);
    };
    const Ref<GameManager> game = GameManager::Instance();
    std::string text = game && game->playerEntity ? place(game->playerEntity) : "";
    for (const Ref<BaseBossEntity>& enemy : LivingEnemies()) text += place(enemy);
    return text;
}

Json AutoplayCommand(Session& session, const Words& words) {
    const std::string& goal = words.Text(0);
    // Anything but the three fixed goals must be a window with an asset, so a mistyped name fails
    // at once instead of after a long play.
    if (goal != "lobby" && goal != "level" && goal != "run" && !Assets::Exists(UIManager::AddressOf(goal))) {
        throw Error("the goal is lobby, level, run or a window");
    }
    // Without S there is in effect no limit on time, and play ends by arriving or by the throws in
    // CheckProgress.
    return Autoplay(session, goal).Play(words.Count() > 1 ? words.Seconds(1) : std::numeric_limits<float>::max());
}

AT_STARTUP(AddCommand("autoplay GOAL [S]", AutoplayCommand));

}  // namespace

Autoplay::Autoplay(Session& session, std::string goal) : session(session), goal(std::move(goal)) {
    EventCenter::Addlistener(MyEventType::GameWin, this, &Autoplay::OnWin);
    EventCenter::Addlistener(MyEventType::GameOver, this, &Autoplay::OnLoss);
    EventCenter::Addlistener(MyEventType::PlayerResurgence, this, &Autoplay::OnRevive);
}

Autoplay::~Autoplay() {
    // Play may leave by a throw, so the stick is let go here as well. After the session has ended
    // it is left untouched.
    if (!session.HasEnded()) Joystick::Hold({});
}

Json Autoplay::Play(float mostSeconds) {
    // HasArrived must be asked each turn before Act, since it also keeps `lastBusy`, by which
    // NextTap decides whether the lobby is idle.
    while (seconds < mostSeconds && !HasArrived()) {
        Act();
        session.RunFrames(kFramesPerTurn);
        seconds += kTurnSeconds;
        CheckProgress();
    }
    // A card of the host holds the game until it is closed, as a player would see it through before stopping.
    bool sawCard = false;
    // Time spent on a card is not checked against `mostSeconds`, so the answer's "seconds" can
    // exceed it. Act goes on, because a tap may be what closes the card.
    for (float held = 0; session.App().IsInBackground() && held < kLongestCard; held += kTurnSeconds) {
        sawCard = true;
        Act();
        session.RunFrames(kFramesPerTurn);
        seconds += kTurnSeconds;
    }
    // A video's revive comes a moment after its card has gone.
    for (float held = 0; sawCard && result == "lost" && !IsShowing(kSettlement) && held < kRewardDelay;
         held += kTurnSeconds) {
        session.RunFrames(kFramesPerTurn);
        seconds += kTurnSeconds;
    }
    // Let go before the settling below, or the hero would go on walking with nobody steering.
    Joystick::Hold({});
    if (!WaitingWindows().empty()) session.RunSeconds(kSettleSeconds);
    // A won level ends a run only if the settlement opens; on the way to the lobby that has come and gone.
    if (goal != "level" && goal != "lobby" && !IsShowing(kSettlement) && !hasLooped && result == "won") {
        result = "playing";
    }
    return Json::Object(
        {{"result", result}, {"seconds", RoundToInt(seconds)}, {"levels", levelsWon}, {"revives", revives}});
}

bool Autoplay::HasArrived() {
    // Any turn that is not idle restarts the count, so the lobby must stay idle for 1.5 seconds on
    // end before it counts as reached.
    if (!IsInIdleLobby()) lastBusy = seconds;
    if (goal == "lobby") return seconds - lastBusy >= kIdleSeconds;
    if (goal != "level" && goal != "run") return IsShowing(goal);
    // An open settlement is not enough by itself: a win or a loss must have been recorded too.
    if (IsShowing(kSettlement) && result != "playing") return true;
    if (hasLooped && UniversalDialog::Instance()) return true;
    // A level that has been won lasts until the next one has begun.
    return goal == "level" && levelsWon > 0 && !piloted && GameManager::IsGameing();
}

bool Autoplay::IsInIdleLobby() const {
    const Ref<UniversalDialog> lobby = UniversalDialog::Instance();
    // The home page alone is not idle: a window, a guide step or a popup still in the queue may
    // yet take over the screen.
    return lobby && lobby->id == lobby_page::kHome && !UIManager::IsHasUIShowing() && !IsOnGuide() &&
           PopupUIQueue::Instance().IsEmpty();
}

void Autoplay::Act() {
    Steer();
    // Steering happens every turn, but taps are half a second apart. The time is noted even when
    // there is nothing to tap, so the search for a tap is spaced out as well.
    if (seconds - lastTap < kTapPause) return;
    lastTap = seconds;
    if (const std::string path = NextTap(); !path.empty()) Tap(session, path);
}

std::string Autoplay::NextTap() const {
    // ChooseTap comes first. If it has no answer while a window waits or a guide runs, nothing is
    // tapped, so that the lobby's or level's own buttons are not pressed behind them.
    if (std::string answer = ChooseTap(WantsToPlay()); !answer.empty()) return answer;
    if (!WaitingWindows().empty() || IsOnGuide()) return "";

    std::string path;
    if (const Ref<UniversalDialog> lobby = UniversalDialog::Instance()) {
        if (lobby->id != lobby_page::kHome) path = "HomeTab/btn";
        // Waits out the gaps between popups, so that a level is not started just before another
        // one opens.
        if (WantsToPlay() && seconds - lastBusy >= kIdleSeconds) path = "MainDialog/Start";
    } else if (!WantsToPlay() && GameManager::IsGameing()) {
        path = LevelManager::Instance().IsFashionShow() ? "GameProgressUIWindow/Return" : "PauseBtn";
    }
    // A button that cannot be tapped yet gives no path, and a later turn tries again.
    return !path.empty() && Inspection::CanTap(path) ? path : "";
}

void Autoplay::Steer() {
    const Ref<GameManager> game = GameManager::Instance();
    // Between levels, without a hero or in a pause the stick is let go, so that an old direction
    // does not carry over.
    if (!GameManager::IsGameing() || !game->playerEntity || game->IsThisPausing()) return Joystick::Hold({});
    // A pilot is kept until the manager or its mode changes, since it may remember things from
    // turn to turn.
    if (game != piloted || game->gameMode != pilotedMode) {
        pilot = MakePilot();
        piloted = game;
        pilotedMode = game->gameMode;
        // Having won level 3, a start at level 1 means that the show has begun again. Once set it
        // stays set, and WantsToPlay then turns false.
        hasLooped |= LevelManager::Instance().IsFashionShow() && PresentLevel() < lastLevelWon;
    }
    Joystick::Hold(pilot->Steer(kTurnSeconds));
}

// Describes all that counts as progress in one text. Positions are left out on purpose of the
// comparison: a hero who only walks to and fro does not change it, and so counts as stalled.
std::string Autoplay::Situation() const {
    const Ref<TaskManager> tasks = TaskManager::Existing();
    const std::string task = tasks && tasks->presentTask ? tasks->presentTask->taskName : "none";
    return Format("scene {0}, level {1}, task {2}, enemies {3} with {4} health, milestone {5}, windows [{6}]",
                  Scenes::ActiveName(), PresentLevel(), task, Count(LivingEnemies()), EnemyHealth(),
                  piloted ? pilot->Milestone() : 0, Join(ShowingWindowNames(), ", "));
}

void Autoplay::CheckProgress() {
    // The exchange stores the new text and returns the old one, so this compares the last turn
    // with the present one.
    if (std::exchange(situation, Situation()) != situation) lastProgress = seconds;
    if (seconds - lastProgress > kStallSeconds) throw Error("play has stopped: " + situation + Whereabouts());
    // The situation may keep changing without a level being won, which the check above does not
    // notice. This one counts from the last win, or from the start if there is none.
    if (seconds - lastLevelChange > kLongestLevel)
        throw Error("play goes round in circles: " + situation + Whereabouts());
}

void Autoplay::OnWin() {
    result = "won";
    ++levelsWon;
    lastLevelChange = seconds;
    // Keeps the highest level won, against which Steer recognises a new round.
    lastLevelWon = std::max(lastLevelWon, PresentLevel());
}

void Autoplay::OnRevive() {
    // Takes back the loss, so that HasArrived does not end play for a hero who is up again.
    result = "playing";
    ++revives;
}

}  // namespace game::drive
