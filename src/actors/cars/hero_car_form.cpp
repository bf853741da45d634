/*
 * Switches the hero between walking and driving by turning one form's collider and looks on and
 * the other's off. The hero's own car reference tells whether a ride has to be ended first.
 * Parking disables the car, and SetDriving does not enable it again; RegistCarInfo does.
 */
#include "actors/cars/hero_car_form.h"

#include "actors/cars/car_data_processing.h"
#include "actors/hero/player_entity.h"
#include "combat/buffs/buff_able.h"
#include "combat/buffs/kinds/car_speed.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"

namespace game {

REGISTER_COMPONENT(HeroCarForm);

void HeroCarForm::Describe(Fields& fields) {
    fields("car", car);
    fields("carCollider", carCollider);
    fields("carModel", carModel);
    fields("footRing", footRing);
}

void HeroCarForm::SetDriving(bool driving) {
    const Ref<PlayerEntity> hero = GetComponent<PlayerEntity>();
    if (hero->carDataProcessing) Park();
    hero->carDataProcessing = driving ? car : nullptr;

    GetComponent<CharacterController>()->SetEnabled(!driving);
    carCollider->SetEnabled(driving);
    // While the hero walks, physics must not move the parked car.
    car->characterController->isKinematic = !driving;
    carModel->SetActive(driving);
    footRing->SetActive(!driving);
}

void HeroCarForm::Park() {
    const Ref<BuffAble> buffs = GetComponent<BuffAble>();
    const auto isBoost = [](Shared<BuffInfo> buff) { return static_cast<bool>(buff.As<BuffInfo_CarBoost>()); };
    for (const std::string& name : buffs->GetAllBuffNameCountNoRepeat(isBoost)) buffs->RemoveBuff(name);

    car->StopEffects();
    car->StopDirection();
    // RegistCarInfo keeps boost and steering, so without this the next ride would start with them.
    car->direction = {};
    car->speedAdd = 0;
    car->characterController->velocity = {};
    car->SetEnabled(false);
}

}  // namespace game
