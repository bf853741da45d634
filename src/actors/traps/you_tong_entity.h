#pragma once

#include "actors/traps/tray_entity.h"

namespace game {

/// Launches burning barrels, to the left and to the right in turn.
class YouTongEntity : public TrayEntity {
public:
    void Describe(Fields& fields) override;

    void Init() override { _time = 0; }
    void IUpdate() override;

    Ref<SceneObject> downPos;       ///< Where a barrel lands.
    float createAttackObjTime = 0;  ///< Seconds between two barrels.
    float skewing = 20;             ///< Degrees off its own heading.

private:
    void Launch(Ref<SceneObject> barrel);

    float _time = 2;
    int left = 1;
};

/// A barrel that rolls on, through its victims, until it meets a wall.
class YouTongAttackEntity : public TrayEntity {
public:
    static constexpr const char* kPoolName = "QiYouTong_TrapAttack";

    void Describe(Fields& fields) override;

    void IUpdate() override;
    void InflictDamage(Collider& collision) override;

    float moveSpeed = 10;
    std::string burstEffect;  ///< Played where it meets the wall.

private:
    void Recover();
};

}  // namespace game
