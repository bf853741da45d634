// A whole frame of a street with 30 running people and 200 shots, at 540 x 960 and at each quality level. The budget is
// 150 draw calls, 60,000 triangles and 30 frames a second on the software rasteriser.

#include <benchmark/benchmark.h>

#include "engine/animation/animator.h"
#include "engine/core/files.h"
#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"

namespace engine {
namespace {

// Simulated time per frame, however long the frame really takes.
constexpr float kFrame = 1.f / 60;
constexpr int kPeople = 30;
constexpr int kShots = 200;
constexpr int kWarmUpFrames = 20;
constexpr const char* kCast[] = {"Hero", "Punk", "Gunman", "Mobster", "Marksman", "Bomber", "Gunner", "Crusher"};
/// The part of the street that the camera sees.
const Bounds kArena{{-25, 0, -12}, {95, 0, 12}};

/// Goes straight ahead, and turns back at the arena's edge.
struct Roamer : Component {
    void Update() override {
        const Vec3 next = Object()->Position() + Object()->Forward() * (speed * Time::Delta());
        // The arena has no height, so the test is made at y = 0; a shot flying at 4 would
        // otherwise never be inside.
        if (kArena.Contains(WithY(next, 0))) return Object()->SetPosition(next);
        // Aims at a random point on the arena's middle line, at its own height so that it stays
        // level. It doesn't move in the frame in which it turns.
        Object()->LookAt(WithY(kArena.Center() + kRight * Random::Range(-50.f, 50.f), next.y));
    }

    float speed = 0;
};

// Puts an instance at a random place in the arena, facing a random way, and sets it roaming.
Ref<SceneObject> Release(const std::string& address, float height, float speed) {
    const Vec3 place(Random::Range(kArena.min.x, kArena.max.x), height, Random::Range(kArena.min.z, kArena.max.z));
    const Ref<SceneObject> object =
        Instantiate(Assets::LoadTemplate(address), place, Euler(0, Random::Range(0.f, 360.f), 0));
    object->AddComponent<Roamer>()->speed = speed;
    return object;
}

void FillStreet() {
    Instantiate(Assets::LoadTemplate("Kit/Street/Sample"));
    const Ref<SceneObject> eye = SceneObject::Create("Camera");
    eye->SetPosition({-54, 69, 0});
    eye->SetEulerAngles({52, 90, 0});
    eye->AddComponent<Camera>()->fieldOfView = 62;
    for (int i = 0; i < kPeople; ++i) {
        // Goes round the eight names: with 30 people the first six appear four times and the last
        // two three times.
        const std::string address = std::string("Kit/People/Cast/") + kCast[i % std::size(kCast)];
        Release(address, 0, 12)->GetComponentInChildren<Animator>()->Play("Run");
    }
    // Every fourth is an orb: 50 orbs and 150 shots.
    for (int i = 0; i < kShots; ++i) Release(i % 4 == 0 ? "Kit/Effects/Orb" : "Kit/Effects/Shot", 4, 50);
}

void Street(benchmark::State& state) {
    Engine engine({.contentDir = ProgramFolder() + "/content"});
    engine.screenSize = {540, 960};
    RenderSystem& render = RenderSystem::Get();
    render.qualityLevel = static_cast<int>(state.range(0));
    FillStreet();
    // Run before timing starts, so that the costs of the first frames stay out of the result.
    for (int i = 0; i < kWarmUpFrames; ++i) engine.RunFrame(kFrame, true);

    for (auto _ : state) {
        engine.RunFrame(kFrame, true);
        // Inside the timed loop, so its time counts as part of the frame.
        render.Finish();
    }
    // Taken once after the last frame, outside the timing.
    const DrawFigures figures = render.Measure();
    state.counters["drawCalls"] = figures.drawCalls;
    state.counters["triangles"] = figures.triangles;
    // Divided by the elapsed time, which is wall time because of `UseRealTime`: 90 frames in 3 s
    // give 30.
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(Street)
    ->ArgName("quality")
    ->DenseRange(RenderSystem::kLowQuality, RenderSystem::kHighQuality)
    ->Iterations(90)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
