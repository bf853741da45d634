#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/fields.h"

namespace engine {

class Model;
class RandomGenerator;
class Texture;

/// A number, or `[least, greatest]` to draw from.
struct Spread {
    static Spread FromJson(const Json& json);
    float Draw(RandomGenerator& random) const;

    float low = 0, high = 0;
};

/// Where particles are born and which way they fly. `Sphere` and `Dome` send them outwards, `Cone` along +z, `Disc`
/// and `Ring` outwards over the ground, `Box` up. `Circle` and `Frame` (the edge of the box) are upright, for widgets.
NAMED_ENUM(EmitterShape, Sphere, Dome, Cone, Disc, Ring, Box, Circle, Frame);

/// The outline of a particle. `Glow` fades towards its rim; `Ray` and `Flame` point along their flight.
NAMED_ENUM(ParticleShape, Glow, Disc, Puff, Spark, Twinkle, Star, Burst, Ring, Square, Plus, Flame, Ray, Bolt);

/// `Flight` also faces the camera, turned along its movement; `Ground` lies in its object's xz plane.
NAMED_ENUM(ParticleFacing, Camera, Flight, Ground);

/// How a particle system emits, and how its particles move and look. docs/content.md lists the fields.
struct ParticleSettings {
    void Describe(Fields& fields);
    /// How far from its birthplace a particle can be seen.
    float Reach() const;

    float duration = 1;
    float delay = 0;
    bool loop = false;
    bool prewarm = false;
    int burst = 0;      ///< At the start of each round.
    float rate = 0;     ///< Per second.
    float perUnit = 0;  ///< Per unit that the object moves.

    EmitterShape from = EmitterShape::Sphere;
    float radius = 0;
    float angle = 20;  ///< Of a cone, from its axis.
    Vec3 box{};
    std::optional<Vec3> direction;  ///< In place of the emitter shape's.

    Spread life{0.5f, 0.5f};
    Spread speed;
    float drag = 0;           ///< Slows the flight by this share of its speed per second.
    float gravity = 0;        ///< Downwards; negative makes it rise.
    float orbit = 0;          ///< Degrees per second around the emitter.
    bool worldSpace = false;  ///< Particles stay behind when the object moves.

    ParticleShape shape = ParticleShape::Glow;
    Shared<Texture> picture;  ///< In place of the shape.
    Shared<Model> model;      ///< Likewise; it is lit, and tumbles.
    ParticleFacing facing = ParticleFacing::Camera;
    Spread size{1, 1};
    float stretch = 1;  ///< Its length over its width.
    Spread turn{0, 360};
    Spread spin;
    float nearer = 0;  ///< Draws it that much closer to the camera, clear of what it hits.
    Color color = kWhite;
    std::vector<Color> colors;  ///< One of these in place of `color`.

    // Factors over a particle's life, from 0 to 1.
    Curve grow{1};
    Curve fade{1};
    Curve blend{1};  ///< A colour.
};

/// A particle as it was born. The rest of its traits are drawn from its seed.
struct Particle {
    std::uint64_t seed = 0;
    float age = 0;
    float life = 0;
    Vec3 place{};  ///< Of its emitter, in the world.
    Quat heading;
};

/// A particle at its present age, relative to its emitter.
struct ParticleState {
    ParticleState(const Particle& particle, const ParticleSettings& settings);

    Vec3 position{};
    Vec3 velocity{};
    float size = 0;
    float turn = 0;
    Color color;
};

}  // namespace engine
