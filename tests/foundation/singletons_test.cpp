/*
 * Tests managers that are made on first use, both as scene objects and as plain ones, and the
 * pause and wait services beside them. Small local types note their callbacks in `steps`, and the
 * wait tests append to a string or raise a counter, so order and number are checked together.
 * LoadEmptyScene supplies the scene change that ends scene-bound managers and waits.
 */
#include "engine/scene/scenes.h"
#include "foundation/events/event_center.h"
#include "foundation/singletons/base_behaviour.h"
#include "foundation/singletons/base_singlton.h"
#include "foundation/singletons/singleton.h"
#include "foundation/tasks/coroutine_manager.h"
#include "foundation/time/my_time_manager.h"
#include "support/engine_fixture.h"

namespace game {

struct Ledger : BaseSinglton<Ledger> {
    void Awake() override { steps += "Awake "; }
    // Instance() already works in Init, unlike in Awake, where Impatient shows that it is a fault.
    void Init() override { Instance().steps += "Init"; }
    std::string steps;
};

namespace {

struct Impatient : BaseSinglton<Impatient> {
    void Awake() override { Instance(); }
};

struct SelfCentred : Singleton<SelfCentred> {
    SelfCentred() { Instance(); }
};

struct Sleeper : BaseBehaviour {
    void Awake() override { OnAwake(); }
    void OnPauseEnter() override { steps += "in "; }
    void OnPauseExit() override { steps += "out "; }
    std::string steps;
};

class Managers : public engine::testing::EngineFixture {
protected:
    void LoadEmptyScene() {
        Assets::Define("Scenes/Nothing", "children: []");
        Scenes::Load("Nothing");
        // The load is carried out over the following frames, not inside the call.
        RunFrames(3);
    }
};

TEST_F(Managers, AreMadeOnceAndAgainAfterASceneLoad) {
    // Existing() looks without making, whereas Instance() makes the manager.
    EXPECT_FALSE(Ledger::Existing());
    const Ref<Ledger> first = Ledger::Instance();
    EXPECT_EQ(&Ledger::Instance(), first.Get());
    EXPECT_EQ(first->steps, "Awake Init");
    EXPECT_EQ(first->Object()->Name(), "(Singlton)Ledger");

    LoadEmptyScene();
    // The scene load destroyed the object, which turns the reference false.
    EXPECT_FALSE(first);
    EXPECT_EQ(Ledger::Instance().steps, "Awake Init");
}

TEST_F(Managers, AskingForItselfWhileBeingMadeIsAFaultNotACrash) {
    Impatient::Instance();
    EXPECT_EQ(TakeFaults().size(), 1u);
}

TEST_F(Managers, APlainOneAskingForItselfWhileBeingMadeIsAnErrorNotAHang) {
    EXPECT_THROW(SelfCentred::Instance(), Error);
    // The second try shows that a failed construction leaves nothing behind that would block or
    // change the next one.
    EXPECT_THROW(SelfCentred::Instance(), Error);
}

TEST_F(Managers, ABehaviourFollowsThePause) {
    const Ref<Sleeper> sleeper = SceneObject::Create("Bed")->AddComponent<Sleeper>();
    // The repeated true is logged as already set and not passed on, so there is one entry and one
    // exit.
    for (const bool paused : {true, true, false}) EventCenter::Broadcast(MyEventType::GamePause, paused);
    EXPECT_EQ(sleeper->steps, "in out ");
    EXPECT_TRUE(Logged("暂停：操作的对象Bed，已经是设置状态：True。"));
}

TEST_F(Managers, ASceneLoadDropsWaitsButNotDelayedTasks) {
    std::string ran;
    CoroutineManager::WaitForSeconds(1, [&] { ran += "wait "; });
    MyTimeManager::AddTimeTask(1, [&] { ran += "task "; });
    LoadEmptyScene();
    RunSeconds(2);
    EXPECT_EQ(ran, "task ");
}

TEST_F(Managers, WaitsEndInTheirOwnPartOfTheFrame) {
    std::string ran;
    CoroutineManager::WaitForSeconds(1, [&](const Args& args) { ran += args.Get<std::string>(0); }, {"second "});
    CoroutineManager::WaitForFixedUpdate([&] { ran += "step "; });
    CoroutineManager::WaitForFrameEnd([&] { ran += "end "; });
    // A wait without a callback is allowed.
    CoroutineManager::WaitForSeconds(0, nullptr);
    RunFrames();
    EXPECT_EQ(ran, "end ");
    Time::SetScale(0.5f);
    // At half speed 1.8 seconds count as 0.9, too short for the wait of 1. The further 0.3 add
    // 0.15 and end it.
    RunSeconds(1.8f);
    EXPECT_EQ(ran, "end step ");
    RunSeconds(0.3f);
    EXPECT_EQ(ran, "end step second ");
}

TEST_F(Managers, AConditionIsTestedTwiceAtOnceAndThenAtItsInterval) {
    int done = 0;
    CoroutineManager::WaitForCheckFun([] { return true; }, [&] { ++done; });
    // A condition that already holds calls back before the call returns.
    EXPECT_EQ(done, 1);

    int everyFrame = 0;
    int everySecond = 0;
    CoroutineManager::WaitForCheckFun([&] { return ++everyFrame == 5; }, [&] { ++done; });
    CoroutineManager::WaitForCheckFun([&] { return ++everySecond == 4; }, [&] { ++done; }, 1);
    // Both tests at the start happen inside the call, so three more frames bring the count to 5.
    EXPECT_EQ(everyFrame, 2);
    RunFrames(3);
    EXPECT_EQ(done, 2);
    RunSeconds(1.5f);
    // Two tests came at once and the third after one second. The fourth follows at two seconds,
    // inside the next run.
    EXPECT_EQ(everySecond, 3);
    RunSeconds(1);
    EXPECT_EQ(done, 3);
}

}  // namespace
}  // namespace game
