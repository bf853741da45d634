/*
 * Runs the application frame by frame: the clocks move first, then the systems' hooks alternate
 * with the world's updates, starts and tasks, and destruction and scene changes come last. Systems
 * are owned in one list, in order of creation, and called through another that is sorted by
 * `Order`. A single pointer marks the running engine; it must be set before a system can be added.
 */
#include "engine/scene/engine.h"

#include "engine/core/calendar.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

Engine* current = nullptr;

void AdvanceClocks(float seconds) {
    Time::Clocks& clocks = Time::EngineClocks();
    // The cap also bounds the physics steps that one long frame can owe. The calendar gets the
    // full time.
    clocks.unscaledDelta = std::min(seconds, Time::kLongestFrame);
    clocks.delta = clocks.unscaledDelta * clocks.scale;
    clocks.unscaledNow += clocks.unscaledDelta;
    clocks.now += clocks.delta;
    ++clocks.frame;
    Calendar::Advance(seconds);
}

}  // namespace

Engine::Engine(EngineOptions engineOptions) : options(std::move(engineOptions)) {
    if (current) throw Error("an engine is running already");
    current = this;
    Time::EngineClocks() = {};
    Random::Seed(options.seed);
    World::Current();
}

Engine::~Engine() {
    Quit();
    World::Current().FreeTemplates();
    frameOrder.clear();
    // Newest first: a system that asks for another in its constructor is added after it, so it
    // also dies before it. `current` is still set meanwhile.
    while (!systems.empty()) {
        const std::unique_ptr<System> last = std::move(systems.back());
        systems.pop_back();
    }
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw Error("no engine is running");
    return *current;
}

bool Engine::Exists() { return current != nullptr; }

void Engine::Add(std::unique_ptr<System> system) {
    // `upper_bound` puts a system behind those of equal order, so ties run in order of creation.
    frameOrder.insert(std::ranges::upper_bound(frameOrder, system->Order(), {}, &System::Order), system.get());
    systems.push_back(std::move(system));
}

void Engine::RunSystems(void (System::*hook)()) {
    // Walks a copy, because a hook may create a system through `Get` and so insert into
    // `frameOrder`. The newcomer misses this pass.
    for (System* system : std::vector(frameOrder)) Guard("engine", [&] { (system->*hook)(); });
}

void Engine::RunFrame(float seconds, bool draw) {
    World& world = World::Current();
    AdvanceClocks(seconds);
    RunSystems(&System::BeginFrame);
    RunPhysicsSteps();
    world.RunUpdates();
    world.ResumeDueTasks();
    world.RunStarts();
    RunSystems(&System::Animate);
    world.RunLateUpdates();
    RunSystems(&System::Layout);
    if (draw) RunSystems(&System::Draw);
    world.ResumeTasksAwaiting(Wait::Kind::EndOfFrame);
    world.RunDestruction();
    Get<SceneLoader>().EndFrame();
}

void Engine::RunPhysicsSteps() {
    World& world = World::Current();
    Time::Clocks& clocks = Time::EngineClocks();
    // Less than one step is left over for the next frame. Were the step 0.02, a delta of 0.05
    // would run two and carry 0.01.
    for (physicsDebt += clocks.delta; physicsDebt >= Time::kPhysicsStep; physicsDebt -= Time::kPhysicsStep) {
        world.RunStarts();
        clocks.inPhysicsStep = true;
        world.RunFixedUpdates();
        RunSystems(&System::StepPhysics);
        world.ResumeTasksAwaiting(Wait::Kind::PhysicsStep);
        clocks.inPhysicsStep = false;
    }
}

void Engine::Redraw() {
    RunSystems(&System::Layout);
    RunSystems(&System::Draw);
}

void Engine::SetPaused(bool paused) { World::Current().TellPause(paused); }
void Engine::SetFocused(bool focused) { World::Current().TellFocus(focused); }

void Engine::Quit() {
    // Makes a second call harmless, such as the destructor's after an explicit `Quit`.
    if (std::exchange(quitting, true)) return;
    World::Current().TellQuit();
    World::Current().DestroyEverything();
}

}  // namespace engine
