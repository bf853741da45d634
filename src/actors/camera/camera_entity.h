#pragma once

#include "foundation/prelude.h"
#include "foundation/types/attack_info_type.h"

namespace engine {
class Material;
}

namespace game {

class BaseBossEntity;
class BaseEntity;
class FsmManager;
class PlayerEntity;
class ShakeCamera;

/// The level's camera. It trails the hero, shakes at hits and plays cutscenes, and its close-ups end a level: it turns
/// the hero's death into `GameOver` and the last task's end into `GameWin`.
class CameraEntity : public Component {
public:
    void Describe(Fields& fields) override;
    void Init() {}

    /// Closes in on the target as on a dead hero.
    void CloseUp(Ref<SceneObject> target);
    /// Stands further back while the hero has a target.
    void SetWideView(bool wide);
    /// Passes the picture through that material; nothing takes the effect off.
    void RenderImage(Shared<Material> effect);
    /// Switches the level's joystick off, and ends the hero's move.
    static void TakeJoystickAway();

    // Event handlers
    void EnterScene(bool inside);
    void Crit(AttackInfoType type, std::string text, Ref<BaseEntity> entity);
    void KillTaskComplete(Ref<BaseBossEntity> boss);
    void CompleteAllTask();
    void PlayerDeath();
    void PlayerResurgence();

    Ref<BaseBossEntity> bossEntity;  ///< The first that ended a kill task, for the last close-up.
    Ref<PlayerEntity> player;
    Shared<FsmManager> fsmManager;
    Vec3 camearaTrf;  ///< It stands at what it follows, less this.
    Ref<ShakeCamera> shakeCamera;
    float onAttackScale = 1.2f;
    Event<> destroyAction;
    bool isLock = false;  ///< A close-up holds it.

private:
    void Start() override;
    void OnDestroy() override;
    void LockOn(Ref<SceneObject> target, bool isWin);

    Shared<Material> screenEffect;
};

}  // namespace game
