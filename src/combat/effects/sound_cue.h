#pragma once

#include "foundation/prelude.h"

namespace game {

/// Gives a piece of scenery a voice: `id` whenever it is shown, and any sound at a clip's event "Sound(id)".
class SoundCue : public Component {
public:
    void Describe(Fields& fields) override;

    /// Plays the sound if the hero is near enough to hear it.
    static void PlayAt(int soundId, Vec3 position);

    int id = 0;  ///< 0 for none.

private:
    /// A pooled effect is shown before it is placed, so the sound waits for the end of the frame.
    void OnEnable() override { isDue = id != 0; }
    void LateUpdate() override;
    void Play(int soundId) { PlayAt(soundId, Object()->Position()); }

    bool isDue = false;
};

}  // namespace game
