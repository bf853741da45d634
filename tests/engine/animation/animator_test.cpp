/*
 * Tests curves, the state animator, clips, timelines and staged videos on small objects described
 * in YAML. Frames are run for a set time and the resulting positions, states and calls are
 * compared with values worked out from the keys. At 60 frames a second, 30 frames are half a
 * second of clip time. Puppet records the calls that clips make by name, and AnimatorTest gives
 * each of its tests a fresh actor with one state for each kind of behaviour.
 */
#include "engine/animation/animator.h"

#include "engine/animation/clip_player.h"
#include "engine/animation/timeline.h"
#include "engine/animation/video_player.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

/// Notes the calls that clips make.
class Puppet : public Component {
public:
    void Describe(Fields& fields) override { fields.Method("Cue", this, &Puppet::Cue); }
    void Cue(int id) { cues.push_back(id); }

    std::vector<int> cues;
};
// Registering the name lets the YAML descriptions below create the component.
AT_STARTUP(Registry<Component>::Add<Puppet>("Puppet"));

// The arm rests at x = 1, and Run adds an offset of 10, so it reaches 11. Stand has a track for a
// child that does not exist, which must do no harm. "<" leads back to the previous state, and
// Gaping has no clip but is reached from Stand while Open is set.
constexpr const char* kActor = R"(
components: {Puppet: {}}
children: [{name: Trunk, children: [{name: Arm, position: [1, 0, 0]}]}]
animator:
  entry: Stand
  fade: 0.2
  states:
    Stand: {loop: true, tracks: {Missing: {scale: 2}}}
    Run: {loop: true, tracks: {Arm: {offset.x: 10}}, events: {0: Cue(1), 0.5: Cue(2)}}
    Shoot: {clipName: GunShot, fade: 0, clip: {length: 0.5, tracks: {Arm: {position.y: {0: 0, 100% Linear: 5}}}}}
    Show: {clip: {length: 0.5}, next: "<"}
    Death: {clip: {length: 0.5}, final: true}
    Gaping: {length: 0.5}
  transitions: [{from: Stand, to: Gaping, when: {Open: true}}]
)";

class AnimatorTest : public testing::EngineFixture {
protected:
    Vec3 Arm() const { return actor->At("Trunk/Arm")->LocalPosition(); }
    // Lowers the old flag before raising the new one. With the same name twice, it raises a
    // current flag again.
    void Switch(const char* off, const char* on) {
        animator->SetBool(off, false);
        animator->SetBool(on, true);
    }
    std::string StateAfter(float seconds) {
        RunSeconds(seconds);
        return animator->CurrentState();
    }

    // Declared before the animator, because members are initialised in this order and the animator
    // is taken from the actor.
    Ref<SceneObject> actor = Spawn(kActor);
    Ref<Animator> animator = actor->GetComponent<Animator>();
};

TEST(CurveTest, RunsSmoothlyThroughItsKeysWithoutOvershooting) {
    // With a length of 2, the key at 25% lies at 0.5 seconds, which is why the value there is
    // exactly 1.
    const Curve curve(Json::ParseYaml("{0: 0, 25%: 1, 1: 10, 2: 10, 3 Step: 0}", "curve"), 2, false, std::nullopt);
    EXPECT_EQ(curve.NumberAt(0.5f), 1);
    // Ends before the key at 3, where the value steps down to 0. Up to there it may not fall, so
    // it must neither overshoot on the flat part from 1 to 2 nor start towards 0 early.
    for (float time = 0; time < 2.9f; time += 0.05f) {
        EXPECT_LE(curve.NumberAt(time), curve.NumberAt(time + 0.05f)) << time;
    }
    EXPECT_EQ(curve.NumberAt(9), 0);
    EXPECT_THROW(Curve::FromJson(Json::ParseYaml("{1 Wobbly: 0}", "curve")), Error);
}

TEST_F(AnimatorTest, AFlagFadesToItsStateAndWhatIsNoLongerKeyedReturnsToRest) {
    Switch("Stand", "Run");
    // Half of the 0.2 second fade has passed, so the arm is between its rest at 1 and the full 11.
    RunSeconds(0.1f);
    EXPECT_GT(Arm().x, 2);
    EXPECT_LT(Arm().x, 10);
    RunSeconds(0.2f);
    EXPECT_EQ(Arm().x, 11);
    Switch("Run", "Stand");
    // Stand does not key the arm, so it has to return to x = 1 by itself.
    RunSeconds(0.3f);
    EXPECT_EQ(Arm().x, 1);
}

TEST_F(AnimatorTest, RaisingTheCurrentFlagAgainRestartsOnlyAnOrdinaryOneShot) {
    for (const auto& [state, restarts] : {std::pair{"Shoot", true}, {"Run", false}, {"Death", false}}) {
        Switch(state, state);
        // Stops at 0.4 seconds, before the half-second clips end, so a restart can be told from a
        // state that simply runs on.
        RunSeconds(0.4f);
        Switch(state, state);
        // Applies the flags without letting time pass, so a restarted state stands at exactly 0.
        animator->Evaluate();
        EXPECT_EQ(animator->NormalizedTime() == 0, restarts) << state;
        animator->SetBool(state, false);
    }
}

TEST_F(AnimatorTest, AnEndedClipLeadsOnToTheFlaggedOrPreviousStateUnlessItIsFinal) {
    animator->Play("Run");
    animator->SetTrigger("Show");
    EXPECT_EQ(StateAfter(0.1f), "Show");
    EXPECT_EQ(StateAfter(0.6f), "Run");

    // Shoot names no next state, so at its end the raised flag decides. Death is final and stays,
    // although the same flag is still up.
    animator->SetBool("Stand", true);
    animator->Play("Shoot");
    EXPECT_EQ(StateAfter(0.1f), "Shoot");
    EXPECT_EQ(StateAfter(0.6f), "Stand");
    animator->Play("Death");
    EXPECT_EQ(StateAfter(2), "Death");
}

TEST_F(AnimatorTest, SpeedAndDisablingFreezeItButDeactivationResetsIt) {
    animator->Play("Shoot");
    EXPECT_EQ(animator->CurrentLength(), 0.5f);
    animator->SetSpeed(0.5f);
    // Half a second at half speed is 0.25 seconds of the clip, half of its length, so the arm is
    // at 2.5 of 5. The 30 disabled frames must add nothing.
    RunFrames(30);
    animator->SetEnabled(false);
    RunFrames(30);
    animator->SetEnabled(true);
    animator->Evaluate();
    EXPECT_NEAR(Arm().y, 2.5f, 0.01f);

    // Deactivation must also clear this flag. If it survived, the transition would lead from Stand
    // to Gaping, as it does once the flag is raised again below.
    animator->SetBool("Open", true);
    actor->SetActive(false);
    actor->SetActive(true);
    EXPECT_EQ(Arm().y, 0);
    EXPECT_EQ(StateAfter(0.1f), "Stand");
    animator->SetBool("Open", true);
    EXPECT_EQ(StateAfter(0.1f), "Gaping");

    actor->SetActive(false);
    // A state chosen while the object is inactive is kept and replaces the entry state on
    // activation.
    animator->Play("Run");
    actor->SetActive(true);
    EXPECT_EQ(StateAfter(0.1f), "Run");
}

TEST_F(AnimatorTest, EventsFireOnceEachRound) {
    animator->Play("Run");
    // Covers the events at 0, 0.5, 1 and 1.5 seconds, so the event at 0 has to fire at the start
    // of each round.
    RunSeconds(1.7f);
    EXPECT_EQ(actor->GetComponent<Puppet>()->cues, (std::vector{1, 2, 1, 2}));
}

TEST_F(AnimatorTest, ASwappedControllerKeepsTheFlaggedStateAndGivesItsOwnLengths) {
    EXPECT_EQ(animator->ClipLength("GunShot"), 0.5f);
    animator->SetBool("Run", true);
    // The flag was raised on the old controller and must carry over. A clip that the new
    // controller lacks has length 0.
    animator->SetController(Assets::Load<AnimatorController>("Kit/People/Controllers/Rifle"));
    EXPECT_EQ(StateAfter(0.1f), "Run");
    EXPECT_EQ(animator->ClipLength("GunShot"), 0);
    EXPECT_GT(animator->ClipLength("GunAtk"), 0);
}

using ClipTest = testing::EngineFixture;

TEST_F(ClipTest, KeysFieldsActivationAndAnOwnCopyOfTheMaterial) {
    const Ref<SceneObject> object = Spawn(R"(
components: {Image: {color: "#FF0000"}}
children: [{name: Box, parts: [{box: 1}]}, {name: Lamp, components: {Text: {}}}]
clip:
  ease: Linear
  tracks:
    .: {Image.color.a: {0: 1, 1: 0}}
    Box: {material._DissolveAmount: {0: 0, 1: 1}}
    Lamp: {active: {0: true, 0.4: false}, Text.text: {0: early, 0.2: late}}
)");
    // At 0.5 seconds the alpha is halfway from 1 to 0, while the lamp's keys at 0.2 and 0.4 have
    // both passed. The red must stay, since the track names the alpha alone.
    RunFrames(30);
    const Color color = object->GetComponent<Image>()->GetColor();
    EXPECT_EQ(color.WithAlpha(1), Color::Hex(0xFF0000));
    EXPECT_NEAR(color.a, 0.5f, 0.01f);
    EXPECT_NEAR(object->At<Renderer>("Box")->SharedMaterial()->GetFloat("_DissolveAmount"), 0.5f, 0.01f);
    // The dissolve is set on a copy that belongs to the box. Changing the shared material would
    // alter every object that uses it.
    EXPECT_EQ(Material::Plain(shader::kLit)->GetFloat("_DissolveAmount"), 0);
    EXPECT_FALSE(object->At("Lamp")->IsActive());
    EXPECT_EQ(object->At<Text>("Lamp")->GetText(), "late");
}

TEST_F(ClipTest, APlayerRunsBackwardsFromASetTime) {
    const Ref<SceneObject> object =
        Spawn("components: {ClipPlayer: {clips: {In: {tracks: {.: {position.x: {0: 0, 1 Linear: 10}}}}}}}");
    const Ref<ClipPlayer> player = object->GetComponent<ClipPlayer>();
    // From 0.8 backwards, half a second leads to 0.3 and so to x = 3. The next half second would
    // pass the start, so the clip stops at 0.
    player->SetTime("In", 0.8f);
    player->SetSpeed("In", -1);
    player->Play("In");
    RunFrames(30);
    EXPECT_NEAR(object->Position().x, 3, 0.01f);
    RunFrames(30);
    EXPECT_EQ(object->Position().x, 0);
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(ClipTest, ATimelinePlaysItsBoundTrackAndMayBeClearedWhenItStops) {
    const Ref<TimelineDirector> director = Spawn(R"(
components:
  Puppet: {}
  TimelineDirector:
    timeline:
      tracks:
        - {clip: {length: 0.2, events: {0.1: Cue(7)}}}
        - {start: 0.5, clip: {tracks: {.: {position.z: {0: 2, 1: 9}}}}}
)")
                                               ->GetComponent<TimelineDirector>();
    const Ref<SceneObject> camera = SceneObject::Create("Camera");
    int stops = 0;
    director->onStopped += [&] {
        ++stops;
        // Clearing the timeline from within its own notice must neither upset the director nor
        // cause a second stop.
        director->SetTimeline(nullptr);
    };
    director->Bind(1, camera);
    director->Play();
    RunSeconds(0.4f);
    // The bound track starts at 0.5, so at 0.4 its first key of 2 may not yet move the camera. The
    // unbound track plays on the director's own object.
    EXPECT_EQ(camera->Position().z, 0);
    RunSeconds(2);
    EXPECT_EQ(camera->Position().z, 9);
    EXPECT_EQ(director->GetComponent<Puppet>()->cues, std::vector{7});
    EXPECT_EQ(stops, 1);
}

TEST_F(ClipTest, AVideoIsStagedPausedAndStruckWithItsPlayer) {
    Assets::Define("Stage", "children: [{name: Actor, clip: Kit/Motion/Spin}, {name: Eye, components: {Camera: {}}}]");
    const Ref<SceneObject> screen = Spawn("components: {RawImage: {}, VideoPlayer: {clip: {scene: Stage}}}");
    screen->GetComponent<VideoPlayer>()->Play();
    RunFrames(60);
    screen->GetComponent<VideoPlayer>()->Pause();
    // One second of play turns the actor by 90 degrees, and the paused second must not add to
    // that.
    RunFrames(60);
    const Ref<SceneObject> actor = Scenes::Find("Actor");
    EXPECT_NEAR(actor->EulerAngles().y, 90, 0.1f);
    EXPECT_TRUE(screen->GetComponent<RawImage>()->MainTexture());
    screen->Destroy();
    // The staged scene belongs to its player, so destroying the screen must remove the actor too.
    RunFrames(2);
    EXPECT_FALSE(actor);
}

}  // namespace
}  // namespace engine
