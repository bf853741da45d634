/*
 * Sends a parked car off once it has waited, and starts the path mover and sounds the horn on
 * entering travel.
 */
#include "actors/traffic/car_states.h"

#include "actors/traffic/car_ai_move_com.h"
#include "actors/traffic/car_info.h"
#include "combat/effects/sound_cue.h"
#include "foundation/audio/sound_ids.h"
#include "foundation/fsm/fsm_manager.h"

namespace game {

namespace {

constexpr float kStopSeconds = 2;

}  // namespace

void CarBerthState::UpdateState() {
    time += Time::Delta();
    // The time keeps growing, so a car allowed to drive only later leaves at the next update.
    if (time >= kStopSeconds && _entityObj->GetComponent<CarInfo>()->DrivesItself()) {
        _fsmManager->ChangeState(CarStateType::CarTravelState);
    }
}

void CarTravelState::EnterState() {
    _entityObj->GetComponent<CarAIMoveCom>()->StartMove();
    SoundCue::PlayAt(sound::kCarHorn, _entityObj->Position());
}

}  // namespace game
