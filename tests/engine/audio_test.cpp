#include <cstdlib>

#include "engine/audio/audio_source.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

constexpr const char* kClick = "Audio/Effects/click";

Ref<AudioSource> PlayingSource(int seconds, bool loop) {
    const Ref<AudioSource> source = SceneObject::Create("Source")->AddComponent<AudioSource>();
    source->clip = MakeShared<AudioClip>(std::vector<std::int16_t>(seconds * AudioClip::kSampleRate));
    source->loop = loop;
    source->Play();
    return source;
}

class AudioTest : public testing::EngineFixture {
protected:
    static bool OpenDevice(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        return Engine::Get<AudioDevice>().Open();
    }
    static int Sounding() { return Engine::Get<AudioDevice>().SoundingCount(); }
};

TEST_F(AudioTest, BuiltClipsLoadWithTheirLength) { EXPECT_FLOAT_EQ(Assets::Load<AudioClip>(kClick)->Length(), 0.07f); }

TEST_F(AudioTest, WithoutADeviceSourcesFollowTheUnscaledClock) {
    EXPECT_FALSE(OpenDevice("no such driver"));
    Time::SetScale(0);
    const Ref<AudioSource> once = PlayingSource(1, false);
    const Ref<AudioSource> looped = PlayingSource(1, true);
    const Ref<AudioSource> paused = PlayingSource(1, false);
    RunFrames(30);
    paused->Pause();
    EXPECT_TRUE(once->IsPlaying());
    EXPECT_FALSE(paused->IsPlaying());

    RunFrames(45);
    once->Resume();
    paused->Resume();
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_TRUE(looped->IsPlaying());
    EXPECT_NEAR(looped->Position(), 0.25f, 2 * kFrame);
    EXPECT_TRUE(paused->IsPlaying());
    EXPECT_NEAR(paused->Position(), 0.5f, 2 * kFrame);
}

TEST_F(AudioTest, ADisabledSourceStopsAndDoesNotPlay) {
    const Ref<AudioSource> source = PlayingSource(1, true);
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, VoicesAreUnlimitedAndFallSilentInTheBackground) {
    ASSERT_TRUE(OpenDevice("dummy"));
    std::vector<Ref<AudioSource>> sources;
    for (int i = 0; i < 40; ++i) sources.push_back(PlayingSource(1, true));
    EXPECT_EQ(Sounding(), 40);

    sources.front()->Pause();
    engine->SetPaused(true);
    EXPECT_EQ(Sounding(), 0);
    engine->SetPaused(false);
    EXPECT_EQ(Sounding(), 39);
}

TEST_F(AudioTest, AnEndedVoiceDoesNotTouchItsChannelsNextUser) {
    ASSERT_TRUE(OpenDevice("dummy"));
    AudioDevice& device = Engine::Get<AudioDevice>();
    const auto clip = Assets::Load<AudioClip>(kClick);
    const AudioDevice::Voice ended = device.Play(clip, true, 0);
    device.Stop(ended);
    EXPECT_EQ(Sounding(), 0);

    device.Play(clip, true, 1);
    device.SetPaused(ended, true);
    EXPECT_EQ(Sounding(), 1);
}

}  // namespace
}  // namespace engine
