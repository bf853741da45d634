#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/effects/trail_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/pass.h"
#include "engine/render/render_system.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using EffectsTest = testing::EngineFixture;

TEST_F(EffectsTest, ParticlesAreEmittedByBurstAndRateWithoutTouchingTheGamesDraws) {
    Random::Seed(5);
    const float expected = Random::Value();
    Random::Seed(5);
    const auto system = Spawn("particles: {delay: 0.5, burst: 4, rate: 10, life: 2}")->GetComponent<ParticleSystem>();
    RunSeconds(0.4f);
    EXPECT_EQ(system->ParticleCount(), 0);
    RunSeconds(0.65f);
    EXPECT_EQ(system->ParticleCount(), 9);
    system->simulationSpeed = 0;
    RunSeconds(5);
    EXPECT_EQ(system->ParticleCount(), 9);
    system->simulationSpeed = 1;
    RunSeconds(3);
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_EQ(Random::Value(), expected);
}

TEST_F(EffectsTest, PlayStopAndClearReachTheSystemsBelow) {
    const Ref<SceneObject> effect = Spawn(
        "{particles: {}, children: [{name: Child, particles: {playOnAwake: false, loop: true, burst: 3, life: 9}}]}");
    const auto parent = effect->GetComponent<ParticleSystem>(), child = effect->At<ParticleSystem>("Child");
    RunFrames(2);
    EXPECT_EQ(child->ParticleCount(), 0);
    parent->Play();
    child->Play();
    RunSeconds(1.5f);
    parent->Stop();
    RunSeconds(2);
    EXPECT_EQ(child->ParticleCount(), 6);
    parent->Clear();
    EXPECT_FALSE(child->IsPlaying());
}

TEST_F(EffectsTest, ATrailCoversTheLastStretchAndNotALeap) {
    const Ref<SceneObject> object = Spawn("trail: {time: 0.5, width: 0}");
    const auto length = [&] { return object->GetComponent<TrailRenderer>()->WorldBounds()->Size().x; };
    for (int i = 0; i < 100; ++i) {
        object->Translate(kRight);
        RunFrames();
    }
    EXPECT_NEAR(length(), 30, 0.1f);
    object->Translate(kRight * 1000.f);
    RunFrames();
    EXPECT_EQ(length(), 0);
}

TEST_F(EffectsTest, TheKitLoadsAndDrawsAndItsPeopleFall) {
    Spawn("{position: [0, 4, -40], components: {Camera: {}}}");
    int people = 0;
    for (const std::string& address : Assets::AllAddresses()) {
        if (!address.starts_with("Kit/People/") && !address.starts_with("Kit/Effects/")) continue;
        SCOPED_TRACE(address);
        const Shared<Asset> asset = Assets::LoadAny(address);
        if (const Shared<Model> model = asset.As<Model>()) model->Build();
        if (!asset.As<Template>()) continue;
        const Ref<SceneObject> object = Instantiate(asset.As<Template>()->Root());
        RunSeconds(0.1f);
        RenderSystem::Get().RecordFrame();
        if (address.starts_with("Kit/People/Cast/")) {
            ++people;
            EXPECT_GT(object->FindDescendant("Head")->Position().y, 4);
            object->GetComponent<Animator>()->SetBool("Death2", true);
            RunSeconds(2);
            EXPECT_LT(object->FindDescendant("Head")->Position().y, 1.5f);
        }
        object->DestroyNow();
    }
    EXPECT_GT(people, 0);
}

}  // namespace
}  // namespace engine
