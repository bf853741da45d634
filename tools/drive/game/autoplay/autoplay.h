#pragma once

#include <memory>
#include <string>

#include "drive/game/autoplay/pilot.h"
#include "drive/session.h"
#include "foundation/types/level_types.h"

namespace game {
class GameManager;
}

namespace game::drive {

/// Plays by joystick and taps alone, from wherever the game is. It throws when play stops making progress.
class Autoplay : public Tracked {
public:
    /// The goal is "lobby", "level", "run" or the name of a window, to play until it opens.
    Autoplay(Session& session, std::string goal);
    ~Autoplay();

    /// Plays for at most that long. Gives "result" ("won", "lost", or "playing" if neither yet), "seconds", the
    /// "levels" that it won and the "revives" that it took.
    Json Play(float mostSeconds);

private:
    bool HasArrived();
    bool IsInIdleLobby() const;
    void Act();
    std::string NextTap() const;
    void Steer();
    void CheckProgress();
    std::string Situation() const;
    bool WantsToPlay() const { return goal != "lobby" && !hasLooped; }

    void OnWin();
    void OnLoss() { result = "lost"; }
    void OnRevive();

    Session& session;
    std::string goal;
    std::string result = "playing";
    int levelsWon = 0;
    int revives = 0;
    int lastLevelWon = 0;
    bool hasLooped = false;  ///< The fashion show has begun again.

    std::unique_ptr<Pilot> pilot;
    Ref<GameManager> piloted;
    GameMode pilotedMode = GameMode::RoleMode;

    float seconds = 0;
    float lastTap = 0;
    float lastBusy = 0;  ///< When the lobby was last not idle.
    float lastProgress = 0;
    float lastLevelChange = 0;
    std::string situation;
};

}  // namespace game::drive
