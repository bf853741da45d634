/*
 * Polls the joystick on each logic tick and hands its axes to whoever has subscribed to
 * `joystickMove`, then reports the hero's position in levels on foot. Ticks arrive only while the
 * component is enabled. Separately, the joystick's start and end events set the motion flags of a
 * traffic car once `ChangeCarrier` has named one.
 */
#include "actors/hero/role_condroller.h"

#include "actors/hero/level_facts.h"
#include "actors/hero/player_entity.h"
#include "actors/traffic/car_entity.h"
#include "actors/traffic/wheel_effect.h"
#include "engine/widgets/joystick.h"
#include "foundation/update/update_manager.h"
#include "level/chapters/game_chapter_manager.h"
#include "level/control/game_manager.h"

namespace game {

REGISTER_COMPONENT(RoleCondroller);

namespace {

constexpr float kParkedBoxHeight = 2.3f;

}  // namespace

void RoleCondroller::Describe(Fields& fields) { fields("wheelEffect", wheelEffect); }

void RoleCondroller::OnEnable() { UpdateManager::RegistLogic(this); }

void RoleCondroller::Start() {
    joystick = GameManager::Instance()->joystick;
    playerEntity = GameManager::Instance()->playerEntity;
}

void RoleCondroller::OnDisable() { UpdateManager::UnRegistLogic(this); }

void RoleCondroller::IUpdate() {
    if (!playerEntity) {
        Log::Error("RoleCondroller_________");
        // This tick is given up; the next one goes on with the hero found here.
        playerEntity = GameChapterManager::Instance().playerEntity;
        return;
    }
    if (playerEntity->isDeath || !joystickMove) return;

    const Vec2 axes = joystick->Axes();
    joystickMove({axes.x, 0, axes.y}, joystick->ThumbDistance());
    // Raised after `joystickMove`, so a listener that moves the hero there has already done so.
    if (level_facts::IsOnFoot()) playerMove(playerEntity->Object()->Position());
}

void RoleCondroller::ChangeCarrier(Ref<CarEntity> car) {
    carEntity = car;
    wheelEffect->car = car->Object();
    joystick->onMoveStart += {this, &RoleCondroller::OnCarrierStart};
    joystick->onMoveEnd += {this, &RoleCondroller::OnCarrierEnd};
}

void RoleCondroller::OnCarrierStart() {
    if (!carEntity) return;
    carEntity->StartMove = carEntity->startMove = true;
    carEntity->EndMove = false;
}

void RoleCondroller::OnCarrierEnd() {
    if (!carEntity) return;
    // Only the height of the box changes, to 2.3; its other coordinates stay.
    carEntity->boxCollider->SetLocalPosition(WithY(carEntity->boxCollider->LocalPosition(), kParkedBoxHeight));
    carEntity->StartMove = carEntity->startMove = false;
    carEntity->EndMove = true;
}

}  // namespace game
