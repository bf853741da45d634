/*
 * Switches two sets of laser beams on and off by a counter that swings between two limits, and
 * plays a sound at each switching on.
 */
#include "actors/traps/ji_guang_tray_entity.h"

#include "actors/traps/beams.h"
#include "combat/contacts/collider_detection.h"
#include "combat/effects/sound_cue.h"
#include "foundation/audio/sound_ids.h"

namespace game {

REGISTER_COMPONENT(JiGuangTrayEntity);

void JiGuangTrayEntity::Describe(Fields& fields) {
    TrayEntity::Describe(fields);
    fields("colliderDetection1", colliderDetection1);
    fields("left", left);
    fields("right", right);
    fields("cycleTime", time);
}

void JiGuangTrayEntity::Init() {
    SetBeams(true);
    TrayEntity::Init();
    Listen(colliderDetection1);
}

void JiGuangTrayEntity::IUpdate() {
    i += TimeScale() * Time::kPhysicsStep * static_cast<float>(_i);
    // With a time of 3, i climbs from 0 to 3 and the beams go off, then falls to -3 and they come
    // on.
    if (i * static_cast<float>(_i) < static_cast<float>(time)) return;
    SetBeams(_i < 0);
    // SetBeams has already reversed _i, so positive means just switched on.
    if (_i > 0) SoundCue::PlayAt(sound::kLaser, Object()->Position());
}

void JiGuangTrayEntity::Destroy() {
    TrayEntity::Destroy();
    StopListening(colliderDetection1);
}

void JiGuangTrayEntity::SetBeams(bool on) {
    _i = on ? 1 : -1;
    SwitchBeams(left, on);
    SwitchBeams(right, on);
}

}  // namespace game
