/*
 * Checks single countdowns and the manager that steps, reuses and drops them. One test drives a
 * countdown by hand with chosen step lengths; the others add tasks and run frames. Callbacks add
 * their text to ran, so its final value shows which tasks ran and in which order.
 */
#include "foundation/time/my_time_manager.h"
#include "support/engine_fixture.h"

namespace game {
namespace {

class DelayedTasks : public engine::testing::EngineFixture {
protected:
    Action<> Note(std::string text) {
        return [this, text] { ran += text; };
    }

    std::string ran;
};

TEST_F(DelayedTasks, ACountdownLoopsPausesScalesAndDropsItsOvershoot) {
    TimeManager timer;
    timer.StartCountTime(1, Note("x"), true, 2);
    // The step of 1.9 fires once and its extra 0.9 is lost, so the next 0.5 leaves 0.5 to go. At
    // half speed another 0.5 takes off only 0.25.
    EXPECT_TRUE(timer.CountTime(1.9f));
    EXPECT_FALSE(timer.CountTime(0.5f));
    timer.SetPause(true);
    EXPECT_FALSE(timer.CountTime(9));
    timer.SetPause(false);
    timer.SetTimeScale(0.5f);
    EXPECT_FALSE(timer.CountTime(0.5f));
    EXPECT_EQ(timer.Remaining(), 0.25f);
    EXPECT_TRUE(timer.CountTime(0.5f));
    EXPECT_FALSE(timer.CountTime(9));

    timer.StartCountTime(1, Note("y"), true, 0);
    EXPECT_FALSE(timer.CountTime(9));
    timer.NewStart();
    EXPECT_TRUE(timer.isRuning && timer.IsPause());
    EXPECT_EQ(ran, "xx");
}

// Removing with false lets a task that is due finish this step, while true cancels it at once. A
// task added by a callback waits for the next step, and the throw stops none of the others.
TEST_F(DelayedTasks, AStepSurvivesCallbacksThatThrowAddAndRemove) {
    Shared<TimeManager> removed, released;
    MyTimeManager::AddTimeTask(0, [&] {
        MyTimeManager::RemoveTimer(removed, false);
        MyTimeManager::RemoveTimer(released, true);
        MyTimeManager::AddTimeTask(0, Note("added "));
        throw Error("slip");
    });
    removed = MyTimeManager::AddTimeTask(0, Note("removed "), true);
    released = MyTimeManager::AddTimeTask(0, Note("released "), true);
    engine->RunFrame(0.021f, false);
    EXPECT_EQ(ran, "removed ");
    engine->RunFrame(0.021f, false);
    EXPECT_EQ(ran, "removed added ");
    EXPECT_EQ(TakeFaults().size(), 1u);
}

TEST_F(DelayedTasks, OnlyCountdownsThatNobodyHoldsAreReused) {
    // Only a raw pointer is kept here, so this countdown can be reused for "d". The two held ones
    // cannot, which is why removing the stale handle later does not cancel "e".
    const TimeManager* loose = MyTimeManager::AddTimeTask(0, Note("a")).Get();
    const Shared<TimeManager> stale = MyTimeManager::AddTimeTask(0, Note("b"));
    const Shared<TimeManager> held = MyTimeManager::AddTimeTask(0, Note("c"), true);
    RunFrames(2);
    EXPECT_EQ(MyTimeManager::AddTimeTask(0, Note("d")).Get(), loose);
    MyTimeManager::AddTimeTask(0, Note("e"));
    MyTimeManager::RemoveTimer(stale, true);
    RunFrames(2);
    held->Invoke();
    EXPECT_EQ(ran, "abcdec");
}

TEST_F(DelayedTasks, ATaskEndsWithItsOwner) {
    const Ref<SceneObject> owner = SceneObject::Create("Owner");
    MyTimeManager::AddTimeTask(0.5f, {owner, [&] { ran += "late"; }});
    owner->Destroy();
    RunSeconds(1);
    EXPECT_EQ(ran, "");
}

}  // namespace
}  // namespace game
