#pragma once

#include "foundation/prelude.h"

namespace engine {
class Text;
}

namespace game {

class TimeStampTimer;

/// A label that shows how long a timer of the corrected clock has left.
class TimeStampTimerComponent : public Component {
public:
    void Describe(Fields& fields) override;

    // Without a timer to show, both disable the component and throw.
    void SetTimer(const std::string& name);
    void SetTimer(Shared<TimeStampTimer> shown);

    float UpdateSpace = 0.2f;  ///< Seconds between refreshes of the text.
    Ref<Text> DisplayTargetText;
    std::string TimeFormat = "auto";  ///< See `TimeStampTimerManager::GetCountdownString`.

private:
    void Update() override;

    Shared<TimeStampTimer> timer;
    float m_times = 0;
};

}  // namespace game
