/*
 * Reads the settings of a particle system and works out where a particle is and how it looks at
 * any age. Nothing is integrated step by step: `ParticleState` seeds a generator from the
 * particle, repeats the same draws in the same order, then applies drag, orbit and the life curves
 * in closed form. A particle therefore stores only its birth values, and its state can be rebuilt
 * for each view. Gravity is left out here, because the particle system adds it along the world's
 * up.
 */
#include "engine/render/effects/particle_settings.h"

#include "engine/core/lists.h"
#include "engine/core/random.h"
#include "engine/render/models/model.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

struct Launch {
    Vec3 position;
    Vec3 direction;
};

/// A direction up to that many degrees off +z, spread evenly.
Vec3 InsideCone(float degrees, RandomGenerator& random) {
    // Equal steps in z cover equal areas of a sphere, so an even draw of z spreads the directions
    // evenly. At 180 degrees z runs from -1 to 1, the whole sphere.
    const float z = random.Range(std::cos(degrees * kDegToRad), 1.f);
    const float around = random.Range(0.f, 2 * kPi);
    const float side = std::sqrt(std::max(1 - z * z, 0.f));
    return {side * std::cos(around), side * std::sin(around), z};
}

Launch OnFrame(Vec3 box, RandomGenerator& random) {
    // Chooses the pair of edges in proportion to its length: in a box 3 wide and 1 high, top and
    // bottom get three draws in four.
    const int along = random.Range(0.f, box.x + box.y) < box.x ? 0 : 1;
    Vec3 outwards(0);
    outwards[1 - along] = random.Value() < 0.5f ? -1 : 1;
    Vec3 position = outwards * box / 2.f;
    position[along] = (random.Value() - 0.5f) * box[along];
    return {position, outwards};
}

Launch DrawLaunch(const ParticleSettings& settings, RandomGenerator& random) {
    const float around = random.Range(0.f, 2 * kPi);
    const Vec3 upright(std::cos(around), std::sin(around), 0);
    const Vec3 flat(upright.x, 0, upright.y);
    // The root spreads births evenly over a disc: a draw of 0.25 gives half the radius, and that
    // inner disc holds a quarter of the area.
    const float inside = settings.radius * std::sqrt(random.Value());
    switch (settings.from) {
        case EmitterShape::Cone: return {upright * inside, InsideCone(settings.angle, random)};
        case EmitterShape::Disc: return {flat * inside, flat};
        case EmitterShape::Ring: return {flat * settings.radius, flat};
        case EmitterShape::Circle: return {upright * settings.radius, upright};
        case EmitterShape::Frame: return OnFrame(settings.box, random);
        case EmitterShape::Box:
            return {(Vec3{random.Value(), random.Value(), random.Value()} - 0.5f) * settings.box, kUp};
        case EmitterShape::Sphere:
        case EmitterShape::Dome: break;
    }
    Vec3 outwards = InsideCone(180, random);
    if (settings.from == EmitterShape::Dome) outwards.y = std::abs(outwards.y);
    return {outwards * inside, outwards};
}

/// The seconds of flight at the starting speed that would cover the same distance.
float DraggedTime(float age, float drag) { return drag > 0 ? (1 - std::exp(-drag * age)) / drag : age; }

}  // namespace

Spread Spread::FromJson(const Json& json) {
    if (!json.IsArray()) return {json.AsFloat(), json.AsFloat()};
    if (json.Size() != 2) json.Fail("expected a number or [least, greatest]");
    return {json.At(0).AsFloat(), json.At(1).AsFloat()};
}

// Takes one value from the generator even when both ends are equal, so later draws keep their
// place.
float Spread::Draw(RandomGenerator& random) const { return low + (high - low) * random.Value(); }

void ParticleSettings::Describe(Fields& fields) {
    fields("duration", duration);
    fields("delay", delay);
    fields("loop", loop);
    fields("prewarm", prewarm);
    fields("burst", burst);
    fields("rate", rate);
    fields("perUnit", perUnit);
    fields("from", from);
    fields("radius", radius);
    fields("angle", angle);
    fields("box", box);
    fields("direction", direction);
    fields("life", life);
    fields("speed", speed);
    fields("drag", drag);
    fields("gravity", gravity);
    fields("orbit", orbit);
    fields("worldSpace", worldSpace);
    fields("shape", shape);
    fields("picture", picture);
    fields("model", model);
    fields("facing", facing);
    fields("size", size);
    fields("stretch", stretch);
    fields("turn", turn);
    fields("spin", spin);
    fields("nearer", nearer);
    fields("color", color);
    fields("colors", colors);
    fields("grow", grow);
    fields("fade", fade);
    fields("blend", blend);
}

// An upper bound that adds every part as if all pointed the same way. With no drag, speed 2 and
// life 3 give a flight of 6, and gravity 2 adds a fall of 9.
float ParticleSettings::Reach() const {
    const float flight = std::max(std::abs(speed.low), std::abs(speed.high)) * DraggedTime(life.high, drag);
    const float fall = std::abs(gravity) * life.high * life.high / 2;
    return radius + Length(box) / 2 + flight + fall + size.high * std::max(stretch, 1.f);
}

// The order of the draws is part of the result: moving one changes every trait drawn after it.
ParticleState::ParticleState(const Particle& particle, const ParticleSettings& settings) {
    RandomGenerator random(particle.seed);
    const Launch launch = DrawLaunch(settings, random);
    const Vec3 start = settings.direction.value_or(launch.direction) * settings.speed.Draw(random);
    const float age = particle.age;
    position = launch.position + start * DraggedTime(age, settings.drag);
    velocity = start * std::exp(-settings.drag * age);
    if (settings.orbit != 0) {
        const bool upright = settings.from == EmitterShape::Circle || settings.from == EmitterShape::Frame;
        // Shapes that stand upright turn within their own plane, about z; the others turn about
        // the vertical. The velocity turns too, so that `Flight` particles still point along their
        // path.
        const Quat around = AngleAxis(settings.orbit * age, upright ? kForward : kUp);
        position = around * position;
        velocity = around * velocity;
    }

    // Stays below 1 for drawn particles, since the system removes them once their age reaches
    // their life.
    const float lived = age / particle.life;
    size = settings.size.Draw(random) * settings.grow.NumberAt(lived);
    turn = settings.turn.Draw(random);
    turn += settings.spin.Draw(random) * age;
    color = settings.colors.empty() ? settings.color : settings.colors[random.Range(0, Count(settings.colors))];
    color = color * settings.blend.ColorAt(lived);
    color.a *= settings.fade.NumberAt(lived);
}

}  // namespace engine
