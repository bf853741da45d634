/*
 * Emits particles, ages them and turns them into triangles. `Restart` resets the clock; each
 * `LateUpdate` then ages the living, emits over time, emits over distance and removes those whose
 * life is over. `Submit` rebuilds every particle's state from its seed, moves it into the world
 * and gathers flat shapes into one geometry, while models are added one by one. Stopping ends
 * emission but keeps the living particles, whereas disabling the component also clears them.
 */
#include "engine/render/effects/particle_system.h"

#include "engine/assets/template.h"
#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "engine/render/effects/particle_shapes.h"
#include "engine/render/models/model.h"

namespace engine {
namespace {

constexpr int kMostParticles = 256;
/// A longer step is a leap to another place, and leaves no particles on the way.
constexpr float kLongestStep = 30;

Color Shaded(Color color, const ParticleOutline::Corner& corner) {
    const Color towards = (corner.shade > 0 ? kWhite : kBlack).WithAlpha(color.a);
    // The shade sets how far the colour moves: 0.85 goes 85 percent of the way to white, -0.08
    // goes 8 percent to black.
    return Lerp(color, towards, std::abs(corner.shade)).WithAlpha(color.a * corner.opacity);
}

/// The two sides of a particle's square, one unit long.
std::pair<Vec3, Vec3> Sides(ParticleFacing facing, const ParticleState& state, Quat heading, const View& view) {
    if (facing == ParticleFacing::Flight) {
        const Vec3 flight = state.velocity == Vec3(0) ? heading * kForward : state.velocity;
        const Vec2 along = Normalized(Vec2(Dot(flight, view.right), Dot(flight, view.up)) * 1000.f);
        // The second side follows the flight as the camera sees it, matching the outlines' +y.
        // Flight straight up the screen gives `right` and `up`; flight to the right gives `-up`
        // and `right`. `turn` plays no part here.
        return {view.right * along.y - view.up * along.x, view.right * along.x + view.up * along.y};
    }
    const Vec3 right = facing == ParticleFacing::Ground ? heading * kRight : view.right;
    const Vec3 up = facing == ParticleFacing::Ground ? heading * kForward : view.up;
    const float cos = std::cos(state.turn * kDegToRad), sin = std::sin(state.turn * kDegToRad);
    // A turn of 90 degrees takes `right` to `up` and `up` to `-right`.
    return {right * cos + up * sin, up * cos - right * sin};
}

void AddFlat(Geometry& geometry, const ParticleSettings& settings, const ParticleState& state,
             std::pair<Vec3, Vec3> sides, float glow) {
    // A picture needs the square, whose corners at -0.5 and 0.5 become texture coordinates 0 and 1
    // below.
    const ParticleOutline& outline = ParticleOutline::Of(settings.picture ? ParticleShape::Square : settings.shape);
    const auto first = static_cast<std::uint32_t>(geometry.vertices.size());
    for (const ParticleOutline::Corner& corner : outline.corners) {
        const Vec3 offset = sides.first * corner.position.x + sides.second * (corner.position.y * settings.stretch);
        geometry.vertices.push_back(
            {state.position + offset * state.size, corner.position + 0.5f, Shaded(state.color, corner), kUp, glow});
    }
    for (const std::uint32_t index : outline.indices) geometry.indices.push_back(first + index);
}

void AddTumbling(DrawList& list, const Model& model, const ParticleState& state) {
    // The two angles run at different rates and only line up again after ten full turns, so the
    // tumble does not look like a plain spin.
    const Mat4 placement = Compose(state.position, Euler(state.turn, state.turn * 1.7f, 0), Vec3(state.size));
    if (const Shared<Mesh> mesh = model.Build().solid) {
        // Opacity is forced to 1, so `fade` does not show on models; `grow` can still shrink them
        // away.
        list.AddMesh(mesh, placement, *Material::Plain(shader::kLit), state.color.WithAlpha(1));
    }
}

}  // namespace

REGISTER_COMPONENT(ParticleSystem);
AT_STARTUP(AddTemplateShorthand("particles", "ParticleSystem"));

void ParticleSystem::Describe(Fields& fields) {
    EffectRenderer::Describe(fields);
    settings.Describe(fields);
    fields("playOnAwake", playOnAwake);
    fields("simulationSpeed", simulationSpeed);
    fields.Method("Play", this, &ParticleSystem::PlayAll);
    fields.Method("Stop", this, &ParticleSystem::StopAll);
}

void ParticleSystem::OnEnable() {
    EffectRenderer::OnEnable();
    if (playOnAwake) Restart();
}

void ParticleSystem::OnDisable() {
    EffectRenderer::OnDisable();
    emitting = false;
    particles.clear();
}

std::vector<Ref<ParticleSystem>> ParticleSystem::Family(bool withChildren) {
    if (!withChildren) return {this};
    return Object()->GetComponentsInChildren<ParticleSystem>();
}

void ParticleSystem::Play(bool withChildren) {
    for (const Ref<ParticleSystem>& system : Family(withChildren)) {
        // A loop that is already emitting runs on undisturbed. Anything else starts its clock
        // again, and particles still alive are kept.
        if (!system->emitting || !system->settings.loop) system->Restart();
    }
}

void ParticleSystem::Stop(bool withChildren) {
    for (const Ref<ParticleSystem>& system : Family(withChildren)) system->emitting = false;
}

void ParticleSystem::Clear(bool withChildren) {
    for (const Ref<ParticleSystem>& system : Family(withChildren)) system->particles.clear();
}

void ParticleSystem::Restart() {
    emitting = true;
    // A negative clock counts down the delay; emission starts once it reaches 0.
    played = -settings.delay;
    burstsDone = 0;
    owed = 0;
    // An empty place marks the first update after a start: it triggers the prewarming and prevents
    // a trail from wherever the object was before.
    lastPlace.reset();
}

// Emission waits until here because an effect is often placed after it has been started.
void ParticleSystem::LateUpdate() {
    if (!IsPlaying()) return;
    const float seconds = Time::Delta() * simulationSpeed;
    // Ageing comes before emission, because new particles are born with the age they should have
    // at the end of this step.
    for (Particle& particle : particles) particle.age += seconds;
    if (emitting) {
        // Must run before `EmitOverDistance`, which fills `lastPlace`. Prewarming makes the first
        // step as long as the longest life, so the stream looks as if it had been flowing already.
        EmitOverTime(settings.prewarm && !lastPlace ? settings.life.high : seconds);
        EmitOverDistance();
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::EmitOverTime(float seconds) {
    // Time spent in the delay earns no particles: a step from -0.2 to 0.3 counts as 0.3 seconds.
    const double before = std::max(played, 0.0);
    played += seconds;
    if (played < 0) return;

    const Vec3 place = Object()->Position();
    const int burstsDue = settings.loop && settings.duration > 0 ? FloorToInt(played / settings.duration) + 1 : 1;
    // With a duration of 2, a loop at 4.1 seconds is due its third burst. A step that skips
    // several rounds still fires only one.
    if (std::exchange(burstsDone, burstsDue) < burstsDue) {
        for (int i = 0; i < settings.burst; ++i) Emit(0, place);
    }
    const double until = settings.loop ? played : std::min<double>(played, settings.duration);
    if (settings.rate > 0) {
        // Fractions carry over between frames. At a rate of 10, a step of 0.25 seconds owes 2.5:
        // two are born, aged 0.15 and 0.05 seconds, and 0.5 stays owed.
        for (owed += settings.rate * static_cast<float>(until - before); owed >= 1;)
            Emit(--owed / settings.rate, place);
    }
    const bool flows = settings.rate > 0 || settings.perUnit > 0;
    // A single burst with no flow ends emission as soon as it has fired.
    emitting = settings.loop || (flows && played < settings.duration);
}

void ParticleSystem::EmitOverDistance() {
    const Vec3 place = Object()->Position();
    const Vec3 last = lastPlace.value_or(place);
    // Stored before the early return, so movement during the delay or a leap is not made up for
    // later.
    lastPlace = place;
    if (settings.perUnit <= 0 || played < 0 || Distance(last, place) > kLongestStep) return;
    // The random part rounds up in proportion to the fraction: 0.5 due gives one particle about
    // half the time. It stays below 1, so an object at rest emits none.
    const int count = FloorToInt(Distance(last, place) * settings.perUnit + random.Value() * 0.999f);
    for (int i = 0; i < count; ++i) Emit(0, Lerp(last, place, (i + 1.f) / count));
}

void ParticleSystem::Emit(float age, Vec3 place) {
    // Births beyond the limit are lost, not postponed, since the caller has already counted them.
    if (ParticleCount() >= kMostParticles) return;
    particles.push_back({random.Next(), age, settings.life.Draw(random), place, Object()->Rotation()});
}

std::optional<Bounds> ParticleSystem::WorldBounds() const {
    const Vec3 place = Object()->Position();
    Bounds bounds{place, place};
    if (particles.empty()) return bounds;
    if (settings.worldSpace) {
        for (const Particle& particle : particles) bounds.Include(particle.place);
    }
    const Vec3 scale = glm::abs(Object()->WorldScale());
    // The largest scale is applied in all directions, which keeps the box big enough under uneven
    // scaling and any rotation.
    const float reach = settings.Reach() * std::max({scale.x, scale.y, scale.z});
    return Bounds{bounds.min - reach, bounds.max + reach};
}

void ParticleSystem::Submit(DrawList& list) {
    if (particles.empty()) return;
    const View& view = list.GetView();
    const Vec3 place = Object()->Position();
    const Quat rotation = Object()->Rotation();
    const Vec3 scale = Object()->WorldScale();
    // Sizes and gravity follow the x scale alone, without its sign, so mirroring an object does
    // not turn them negative.
    const float unit = std::abs(scale.x);
    const Vec3 pull = view.forward * (view.IsOverlay() ? 0 : settings.nearer * unit);

    Geometry geometry;
    for (const Particle& particle : particles) {
        ParticleState state(particle, settings);
        // In world space a particle keeps the rotation its emitter had at its birth; otherwise it
        // turns with the object.
        const Quat heading = settings.worldSpace ? particle.heading : rotation;
        // The speed gained so far, straight down in the world. Half the age times this is the
        // distance fallen: gravity 2 at age 3 gives speed 6 and a drop of 9.
        const Vec3 fall = kUp * (-settings.gravity * unit * particle.age);
        state.position = (settings.worldSpace ? particle.place : place) + heading * (state.position * scale) +
                         fall * (particle.age / 2) - pull;
        state.velocity = heading * (state.velocity * scale) + fall;
        state.size *= unit;
        state.color = state.color * tint;
        if (settings.model) {
            AddTumbling(list, *settings.model, state);
        } else {
            AddFlat(geometry, settings, state, Sides(settings.facing, state, heading, view), glow);
        }
    }
    // All flat particles go in one call, in order of birth, and `picture` replaces the material's
    // texture.
    if (!settings.model) list.AddTriangles(geometry.vertices, geometry.indices, *SharedMaterial(), settings.picture);
}

}  // namespace engine
