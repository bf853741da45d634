#pragma once

#include "foundation/prelude.h"

namespace engine {
class Text;
}

namespace game {

/// A clock label that counts game time down or up, and stands still while the level is paused.
class TimerComponent : public Component {
public:
    void Describe(Fields& fields) override;

    void StartTimer(float sec);
    /// Counting up stops a second past `target`. From above `target` the clock starts there, paused.
    void StartTimer(float sec, float target);
    /// Forgets a pause whose end was never announced.
    void ClearPause() { m_gamePause = false; }

    float Second = 0;
    bool Reduce = true;
    float targetValue = 0;
    float UpdateSpace = 0.5f;  ///< Seconds between refreshes of the text.
    Ref<Text> DisplayTargetText;
    std::string TimeFormat = "HH:mm:ss";
    bool flag = false;  ///< Shows whole days too, and ignores `TimeFormat`.

private:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnGamePause(bool paused) { m_gamePause = paused; }
    void Refresh();

    float m_times = 0;
    bool m_gamePause = false;
};

}  // namespace game
