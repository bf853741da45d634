#pragma once

namespace game {

/// Something that responds to the in-level pause, which `MyEventType::GamePause` announces.
class IPauseAble {
public:
    virtual ~IPauseAble() = default;
    virtual bool IsThisPausing() const = 0;
    virtual void PausingThis(bool isPausing) = 0;
};

}  // namespace game
