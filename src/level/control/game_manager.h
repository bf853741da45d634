#pragma once

#include "foundation/events/event_center.h"
#include "foundation/singletons/pause_able.h"

namespace engine {
class Joystick;
}

namespace game {

class BaseBossEntity;
class PlayerEntity;

/// Runs a level. There is one only while a level's scene is active.
class GameManager : public Component, public IPauseAble {  // UNBUILT
public:
    static Ref<GameManager> Instance() { return instance; }
    static bool IsGameing() { return false; }

    bool IsThisPausing() const override { return isThisPausing; }
    void PausingThis(bool isPausing) override { isThisPausing = isPausing; }

    Ref<PlayerEntity> playerEntity;
    Ref<Joystick> joystick;
    std::vector<Ref<BaseBossEntity>> allBossList;
    int OnCreatingBossCount = 0;

private:
    void Awake() override {
        instance = this;
        EventCenter::Addlistener(MyEventType::GamePause, this, &GameManager::PausingThis);
    }

    static inline Ref<GameManager> instance;
    bool isThisPausing = false;
};

}  // namespace game
