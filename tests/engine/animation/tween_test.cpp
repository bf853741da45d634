#include "engine/animation/widget_tweens.h"
#include "engine/widgets/text.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

class TweenTest : public testing::EngineFixture {
protected:
    float X() const { return object->LocalPosition().x; }
    Tween MoveX(float end, float seconds) { return Tweens::LocalMoveX(object, end, seconds).SetEase(Ease::Linear); }

    Ref<SceneObject> object = SceneObject::Create("Object");
    int completions = 0;
    Action<> count = [this] { ++completions; };
};

TEST(EaseTest, EveryCurveIsContinuousFromZeroToOne) {
    for (const Ease ease : EnumValues<Ease>()) {
        if (ease == Ease::Step) continue;
        for (int i = 0; i < 1000; ++i) {
            ASSERT_NEAR(Eased(ease, i / 1000.f), Eased(ease, (i + 1) / 1000.f), 0.02f) << EnumName(ease) << " " << i;
        }
    }
}

TEST_F(TweenTest, ReadsItsStartWhenTheDelayEndsAndLandsOnTime) {
    MoveX(20, 1).SetDelay(0.5f).OnComplete(count);
    RunFrames(20);
    object->SetLocalPosition({10, 0, 0});
    RunFrames(40);
    EXPECT_NEAR(X(), 15, 0.01f);
    RunFrames(30);
    EXPECT_EQ(X(), 20);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, CompletingRunsTheCallbackOnceAndKillingNever) {
    const Tween completed = MoveX(10, 1).SetDelay(5).OnComplete(count);
    completed.Complete();
    completed.Complete();
    EXPECT_EQ(X(), 10);

    const Tween killed = MoveX(20, 1).OnComplete(count);
    RunFrames(30);
    killed.Kill();
    killed.Complete();
    RunSeconds(1);
    EXPECT_NEAR(X(), 15, 0.01f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, EndsWithItsTargetOrWhenKilledByTarget) {
    const Ref<SceneObject> doomed = SceneObject::Create("Doomed"), other = SceneObject::Create("Other");
    Tweens::Move(doomed, kUp, 1).OnComplete(count);
    Tweens::NewSequence().AppendInterval(0.1f).Append(MoveX(5, 0.1f).OnComplete(count));
    MoveX(5, 1).SetLoops(kForever);
    Tweens::Move(other, kUp, 1);
    doomed->Destroy();
    Tweens::Kill(object);
    RunSeconds(2);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(other->Position(), kUp);
}

TEST_F(TweenTest, LoopsBackAndForthOnScaledTimeUnlessUnscaled) {
    MoveX(8, 1).SetLoops(kForever, LoopMode::BackAndForth);
    RunFrames(75);
    EXPECT_NEAR(X(), 6, 0.01f);

    Time::SetScale(0);
    Tweens::LocalMoveY(object, 3, 0.1f).SetUnscaled();
    RunFrames(30);
    EXPECT_NEAR(X(), 6, 0.01f);
    EXPECT_EQ(object->LocalPosition().y, 3);
}

TEST_F(TweenTest, SequenceQueuesAppendsWhileRunningAndAfterItHasCompleted) {
    const Sequence sequence = Tweens::NewSequence(object);
    RunFrames(5);
    sequence.Append(MoveX(10, 0.51f));
    RunFrames(15);
    sequence.Append(MoveX(0, 1)).Join(Tweens::Scale(object, 2, 0.1f)).AppendCallback(count);
    RunFrames(45);
    EXPECT_NEAR(X(), 5.1f, 0.01f);
    EXPECT_EQ(object->LocalScale(), Vec3(2));
    RunSeconds(1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(sequence.IsPlaying());

    sequence.Append(MoveX(4, 0.5f));
    RunSeconds(1);
    EXPECT_EQ(X(), 4);
    sequence.Kill();
    sequence.Append(MoveX(9, 0.5f));
    RunSeconds(1);
    EXPECT_EQ(X(), 4);
}

TEST_F(TweenTest, HomesInWhenRetargetedAndCanBeKilledFromItsUpdate) {
    Vec3 goal(10, 0, 0);
    float left = 0.3f;
    Tween flight = Tweens::Move(object, goal, left).OnComplete(count);
    flight.OnUpdate([&] {
        left -= Time::Delta();
        if (left < 0.001f) return flight.Kill();
        flight.Retarget(goal += kForward, left);
    });
    RunSeconds(1);
    EXPECT_LT(Distance(object->Position(), goal), 0.01f);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, PathPassesThroughItsPointsAndShakeComesBackToRest) {
    object->SetEulerAngles({0, 30, 0});
    Tweens::Path(object, {{0, 0, 0}, {5, 3, 0}, {10, 0, 0}}, 1).SetEase(Ease::Linear);
    Tweens::ShakeRotation(object, 1);
    RunFrames(30);
    EXPECT_LT(Distance(object->Position(), {5, 3, 0}), 0.05f);
    EXPECT_GT(Angle(object->Rotation(), Euler(0, 30, 0)), 10);
    RunFrames(30);
    EXPECT_EQ(object->Position(), Vec3(10, 0, 0));
    EXPECT_LT(Angle(object->Rotation(), Euler(0, 30, 0)), 0.1f);
}

TEST_F(TweenTest, TypesWholeCharactersInsideBalancedTags) {
    const Ref<Text> label = object->AddComponent<Text>();
    Tweens::Type(label, "你<color=#FF0000>好吗</color>?", 1);
    RunFrames(30);
    EXPECT_EQ(label->GetText(), "你<color=#FF0000>好</color>");
}

TEST_F(TweenTest, AThrowingCallbackEndsOnlyItsOwnTween) {
    Tweens::Number(nullptr, 0, 1, 1, [](float) { throw Error("slip"); });
    MoveX(1, 0.5f);
    RunSeconds(1);
    EXPECT_EQ(TakeFaults().size(), 1u);
    EXPECT_EQ(X(), 1);
}

}  // namespace
}  // namespace engine
