#pragma once

#include "actors/hero/player_entity.h"
#include "foundation/events/event_center.h"
#include "level/control/game_manager.h"
#include "support/arena_fixture.h"

namespace game::testing {

/// An arena that is set up as a level without tasks: a new account, the real joystick, and the real hero and camera
/// from `StartLevel` on.
class HeroFixture : public ArenaFixture {
protected:
    static inline const Vec3 kCameraOffset{54, -69, 0};

    HeroFixture();

    /// At the origin, facing +x, with the camera.
    void PlaceHero();
    /// Places the hero and runs until it is armed.
    void StartLevel();
    /// An enemy that does nothing and takes a lot of killing.
    Ref<BaseBossEntity> AddTarget(Vec3 position);
    /// Holds the joystick that way, or lets it go, for a while.
    void Steer(Vec2 direction, float seconds);
    void WearBody(int fashion);
    /// Puts on a new item.
    void Wear(const std::string& subclass, int tier);
    /// Runs until the condition holds, and returns whether it did in time.
    bool RunUntil(const std::function<bool()>& condition, float seconds);
    /// How often that event, which has no payload, is broadcast from now on.
    Shared<int> CountEvents(MyEventType event);

    std::string State() const { return hero->FsmStateType(); }
    Vec3 HeroPosition() const { return hero->Object()->Position(); }

    Ref<GameManager> level;
    Ref<PlayerEntity> hero;
    Ref<CameraEntity> camera;
};

}  // namespace game::testing
