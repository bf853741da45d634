/*
 * Shows or hides a kiosk's button as the hero comes within reach of the counter or leaves it.
 * ConvoyTaskCom watches the distance, and the handlers here announce the matching button.
 */
#include "actors/kiosks/eatery_entity.h"

#include "actors/animation/player_animator.h"
#include "actors/kiosks/interaction_button.h"
#include "combat/entity/base_entity.h"
#include "level/tasks/convoy_task_com.h"

namespace game {

REGISTER_COMPONENT(EateryEntity);

namespace {

constexpr float kReach = 7;

}  // namespace

void EateryEntity::Describe(Fields& fields) {
    fields("shopType", shopType);
    fields("_targetPos", _targetPos);
}

void EateryEntity::Start() {
    playerAnimator = GetComponent<PlayerAnimator>();
    taskCom = GetComponent<ConvoyTaskCom>();
    // The reach is measured from `_targetPos`, not from the kiosk's own position.
    taskCom->Init(kReach, _targetPos, false, true);
    taskCom->enterTriggerDistance += {this, [this] { OnHeroNear(); }};
    taskCom->exceedTriggerDistance += {this, [] { AnnounceButton(false, InteractionButton::None); }};
}

void EateryEntity::OnHeroNear() const {
    // There is no default, so a new kind of shop needs its own case to get a button.
    switch (shopType) {
        case ShopType::Eatery: return AnnounceButton(true, InteractionButton::Eatery);
        case ShopType::Weapon: return AnnounceButton(true, InteractionButton::WeaponShop);
        case ShopType::Car: return AnnounceButton(true, InteractionButton::CarShop);
    }
}

}  // namespace game
