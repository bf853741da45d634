#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/render/effects/effect_renderer.h"
#include "engine/render/effects/particle_settings.h"

namespace engine {

/// Emits and draws particles, in the units of its object, so also among widgets. A particle's state follows from its
/// age, so one that is not drawn costs nothing. Template shorthand: `particles`.
class ParticleSystem : public EffectRenderer {
public:
    /// Adds the fields of `ParticleSettings`.
    void Describe(Fields& fields) override;

    // These three reach the systems below its object too, unless told not to.
    /// Starts emitting anew; one that loops and is emitting just goes on.
    void Play(bool withChildren = true);
    /// Ends the emission. The particles live on.
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);

    /// Emitting, or with particles still alive.
    bool IsPlaying() const { return emitting || !particles.empty(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    std::optional<Bounds> WorldBounds() const override;
    void Submit(DrawList& list) override;

    ParticleSettings settings;
    bool playOnAwake = true;  ///< Whenever it is enabled.
    float simulationSpeed = 1;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void LateUpdate() override;

    void PlayAll() { Play(); }
    void StopAll() { Stop(); }
    std::vector<Ref<ParticleSystem>> Family(bool withChildren);
    void Restart();
    void EmitOverTime(float seconds);
    void EmitOverDistance();
    void Emit(float age, Vec3 place);

    std::vector<Particle> particles;
    RandomGenerator random{Identity().serial};
    bool emitting = false;
    double played = 0;  ///< Since the delay ended.
    int burstsDone = 0;
    float owed = 0;  ///< The part of a particle that the rate has not delivered yet.
    std::optional<Vec3> lastPlace;
};

}  // namespace engine
