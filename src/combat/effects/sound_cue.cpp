/*
 * Plays sounds at a place in the level for a hero who is less than 40 units away. Showing the
 * object marks its own sound as due for LateUpdate, while a clip's event goes straight to Play.
 */
#include "combat/effects/sound_cue.h"

#include "actors/hero/player_entity.h"
#include "foundation/audio/audio_manager.h"
#include "level/control/game_manager.h"

namespace game {

REGISTER_COMPONENT(SoundCue);

namespace {

constexpr float kEarshot = 40;

}  // namespace

void SoundCue::Describe(Fields& fields) {
    fields("id", id);
    fields.Method("Sound", this, &SoundCue::Play);
}

void SoundCue::LateUpdate() {
    if (std::exchange(isDue, false)) Play(id);
}

void SoundCue::PlayAt(int soundId, Vec3 position) {
    const Ref<GameManager> level = GameManager::Instance();
    const Ref<PlayerEntity> hero = level ? level->playerEntity : nullptr;
    // Without a level or a hero nothing is heard.
    if (hero && Distance(hero->Object()->Position(), position) < kEarshot) AudioManager::Instance().PlaySounds(soundId);
}

}  // namespace game
