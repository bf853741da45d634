/*
 * Covers the three update lists, the timed and interpolating actions that run on them, the
 * smoothing of drawn positions and the state machine. Some tests run whole engine frames, where
 * pause, time scale and frame length decide how often each list ticks; others call a ticker by
 * hand to pin exact tick numbers. The expected numbers rest on a logic and physics step of 0.02
 * seconds. States builds on the same fixture, with states that write their entries and exits to a
 * shared trace.
 */
#include "engine/physics/physics.h"
#include "foundation/fsm/fsm_manager.h"
#include "foundation/update/interpolation_update_action.h"
#include "foundation/update/tick_smoothing.h"
#include "foundation/update/update_action.h"
#include "foundation/update/update_manager.h"
#include "support/engine_fixture.h"

namespace game {
namespace {

using Ticks = std::vector<int>;

// A tick is counted before `then` runs, so it still counts when `then` throws or changes the
// lists.
struct Counter : Tracked, IUpdateAble {
    void IUpdate() override {
        ++ticks;
        then();
    }
    int ticks = 0;
    Action<> then;
};

class Updates : public engine::testing::EngineFixture {
protected:
    /// Ticks by hand, with `tick` counting from 1.
    void Tick(IUpdateAble& ticker, int count) {
        // The loop variable is the member, not a local, because the actions made by Record read it
        // while they run.
        for (tick = 1; tick <= count; ++tick) ticker.IUpdate();
    }
    // The action keeps a reference to `into`, so the vector must outlive each tick of that action.
    Action<> Record(Ticks& into) {
        return [this, &into] { into.push_back(tick); };
    }

    int tick = 0;
};

TEST_F(Updates, EachListKeepsItsOwnPace) {
    Counter render, logic, fixed;
    UpdateManager::Regist(&render);
    UpdateManager::RegistLogic(&logic);
    // Registering the same ticker twice must not double its pace; the logic count below would
    // otherwise be 6.
    UpdateManager::RegistLogic(&logic);
    UpdateManager::RegistFixed(&fixed);
    const auto counts = [&] { return Ticks{render.ticks, logic.ticks, fixed.ticks}; };

    engine->RunFrame(0.05f, false);
    // The first logic step falls at time 0, giving steps at 0, 0.02 and 0.04, while physics first
    // steps at 0.02 and so has two. Render ticks once per frame whatever its length.
    EXPECT_EQ(counts(), (Ticks{1, 3, 2}));
    Time::SetScale(0);
    engine->RunFrame(0.1f, false);
    // With time scaled to zero only the render list still ticks.
    EXPECT_EQ(counts(), (Ticks{2, 3, 2}));
    Time::SetScale(1);
    UpdateManager::Instance().isPause = true;
    engine->RunFrame(0.1f, false);
    // Pause stops the render and logic lists, but physics takes its five steps for 0.1 seconds.
    EXPECT_EQ(counts(), (Ticks{2, 3, 7}));
    UpdateManager::Instance().isPause = false;
    engine->RunFrame(0.02f, false);
    // The paused time is not made up afterwards: logic gains a single step.
    EXPECT_EQ(counts(), (Ticks{3, 4, 8}));
}

TEST_F(Updates, ARunSurvivesTickersThatThrowLeaveJoinOrDie) {
    Counter thrower, removed, added;
    auto doomed = std::make_unique<Counter>();
    // Changes the list from inside a run in four ways: one ticker leaves, one joins, one is
    // destroyed while still registered, and the caller itself throws.
    thrower.then = [&] {
        UpdateManager::UnRegist(&removed);
        UpdateManager::Regist(&added);
        doomed.reset();
        throw Error("slip");
    };
    for (Counter* ticker : {&thrower, doomed.get(), &removed}) UpdateManager::Regist(ticker);
    RunFrames(3);
    // The thrower is dropped after its first failure, which also limits the faults to one. The
    // added ticker misses the frame in which it joined and runs in the other two.
    EXPECT_EQ((Ticks{thrower.ticks, removed.ticks, added.ticks}), (Ticks{1, 1, 2}));
    EXPECT_EQ(TakeFaults().size(), 1u);
}

TEST_F(Updates, AListKeepsASharedTickerUntilItsOwnerIsGone) {
    auto owner = std::make_unique<Counter>();
    auto action = MakeShared<UpdateAction>(Action<>(owner.get(), &Counter::IUpdate));
    const Ref<UpdateAction> watch = action.Get();
    // The exchange hands the sole strong reference to the list, so from here `watch` shows whether
    // the list still keeps the action.
    UpdateManager::Regist(std::exchange(action, nullptr));
    RunFrames(2);
    EXPECT_EQ(owner->ticks, 2);
    // The action is bound to this owner. Once the owner is gone, the list has to drop the action,
    // which frees it.
    owner.reset();
    RunFrames(2);
    EXPECT_FALSE(watch);
}

TEST_F(Updates, ActionsFireAtExactTicks) {
    Ticks every, spaced, completed;
    UpdateAction everyThird(Record(every), 3);
    Tick(everyThird, 8);
    // An interval of 3 fires on the first tick and then on each third one after it.
    EXPECT_EQ(every, (Ticks{1, 4, 7}));

    UpdateSpaceTimeAction timed(0.1f, 1, Record(spaced), Record(completed));
    Tick(timed, 53);
    // 0.1 seconds are 5 ticks, and the first call comes at tick 7. One second holds ten intervals,
    // so the tenth call at tick 52 also completes the action and tick 53 adds nothing.
    EXPECT_EQ(spaced, (Ticks{7, 12, 17, 22, 27, 32, 37, 42, 47, 52}));
    EXPECT_EQ(completed, Ticks{52});
}

TEST_F(Updates, AnInterpolationReportsBothEndsAndThenCompletesOnce) {
    // 0.1 seconds make 5 steps of 2 over a distance of 10. A speed of 100 covers 2 units per 0.02
    // second step, so 4 units take two steps. With no distance at all, the start and the end are
    // still both reported.
    const struct {
        Vec3 end;
        SpeedType type;
        float speed;
        std::vector<float> places;
    } cases[] = {
        {{10, 0, 0}, SpeedType::TimeLength, 0.1f, {0, 2, 4, 6, 8, 10}},
        {{4, 0, 0}, SpeedType::Speed, 100, {0, 2, 4}},
        {{0, 0, 0}, SpeedType::Speed, 5, {0, 0}},
    };
    for (const auto& [end, type, speed, places] : cases) {
        std::vector<float> seen;
        int completions = 0;
        const auto line = MakeShared<LineInterpolationUpdateAction>();
        line->Set({}, end, type, speed, UpdateType::Logic, [&] { ++completions; });
        line->SetUpdateAction([&](Vec3 at, float) { seen.push_back(std::round(at.x)); });
        line->StartUpdate(true);
        RunSeconds(0.5f);
        // Stopping an action that has already finished must not complete it a second time.
        line->StopUpdate();
        EXPECT_EQ(seen, places);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(Updates, AnArcRisesOverALoweredCentreAndRunsOnThePhysicsList) {
    const auto arc = MakeShared<SlerpInterpolationUpdateAction>(Vec3(-4, 0, 0), Vec3(4, 0, 0), SpeedType::TimeLength,
                                                                0.2f, Vec3(0, -3, 0), UpdateType::Render);
    float top = 0;
    arc->SetUpdateAction([&](Vec3 at, float) { top = std::max(top, at.y); });
    arc->StartUpdate(true);
    // Pause holds back the render and logic lists, so the arc can reach its end only on the
    // physics list, although Render was asked for.
    UpdateManager::Instance().isPause = true;
    RunSeconds(0.5f);
    // The centre lies 3 below the middle of the line and the ends 4 to each side, so the radius is
    // 5 and the top is at 5 - 3 = 2.
    EXPECT_NEAR(top, 2, 1e-3);
    EXPECT_NEAR(Distance(arc->current, Vec3(4, 0, 0)), 0, 1e-3);
}

TEST_F(Updates, AFollowedObjectIsDrawnBetweenItsLastTwoStepsAndOnlyThere) {
    const Ref<SceneObject> walker = Spawn("components: {SphereCollider: {radius: 0.5}}");
    Counter steps;
    steps.then = [&] { walker->SetLocalPosition(walker->LocalPosition() + Vec3(1, 0, 0)); };
    UpdateManager::RegistLogic(&steps);
    TickSmoothing::Follow(walker);
    TickSmoothing& smoothing = TickSmoothing::Get();
    // Draw moves the object to its blended place and Restore puts the real one back, so they must
    // be called as a pair around the reading.
    const auto drawnX = [&] {
        smoothing.Draw();
        const float x = walker->Position().x;
        smoothing.Restore();
        return x;
    };

    engine->RunFrame(0.03f, false);  // two steps, and half of the next
    ASSERT_EQ(Physics::OverlapSphere({2, 0, 0}, 0.1f).size(), 1u);
    EXPECT_FLOAT_EQ(drawnX(), 1.5f);
    EXPECT_EQ(walker->Position().x, 2);

    // Colliders never saw the drawn place, and a real move right after drawing still reaches them.
    drawnX();
    walker->SetPosition({20, 0, 0});
    EXPECT_EQ(Physics::OverlapSphere({20, 0, 0}, 0.1f).size(), 1u);
    EXPECT_EQ(drawnX(), 20);  // moved since its last step

    steps.then = [&] { walker->SetLocalPosition(walker->LocalPosition() + Vec3(40, 0, 0)); };
    engine->RunFrame(0.02f, false);
    // The frame again ends halfway between steps, so blending 20 and 60 would have drawn 40.
    EXPECT_EQ(drawnX(), 60);  // a leap
    UpdateManager::UnRegistLogic(&steps);
}

struct Step : BaseState {
    Step(Ref<FsmManager> fsm, Ref<SceneObject> entity, std::string name, std::string& trace)
        : BaseState(fsm, entity), name(std::move(name)), trace(trace) {}

    void EnterState(const Args& pars) override {
        // Records the machine's current state name next to the own name, which shows whether the
        // call came before or after the switch.
        trace += "+" + name + "@" + _fsmManager->StateType() + " ";
        given = pars;
    }
    void ExitState() override { trace += "-" + name + "@" + _fsmManager->StateType() + " "; }
    void RepeatEntry(const Args&) override { trace += "=" + name + " "; }
    void UpdateState() override { onTick(); }
    bool CanChangeState(const std::string&) override { return mayLeave; }
    bool CanEnterThisState() override { return mayEnter; }

    std::string name;
    std::string& trace;
    Args given;
    Action<> onTick;
    bool mayLeave = true;
    bool mayEnter = true;
};

class States : public Updates {
protected:
    States() {
        for (const char* name : {"Idle", "Walk", "Hub"}) fsm->Region<Step>(name, entity, name, trace);
        fsm->SetDefaultState("Idle", "Hub", {});
    }
    Shared<Step> State(const std::string& name) { return fsm->GetState(name).As<Step>(); }

    // Declared before the machine, so it is destroyed after it; the states hold a reference to
    // this string.
    std::string trace;
    Ref<SceneObject> entity = SceneObject::Create("Actor");
    Shared<FsmManager> fsm = MakeShared<FsmManager>();
};

TEST_F(States, ChangeRepeatOrRefuse) {
    EXPECT_EQ(fsm->ChangeState("Walk"), "Walk");
    // The default state is entered at once, while the state name is still empty. An exit sees the
    // old name and an entry the new one.
    EXPECT_EQ(std::exchange(trace, ""), "+Idle@ -Idle@Idle +Walk@Walk ");

    fsm->ChangeState("Walk");
    State("Walk")->canRepeatEntry = true;
    fsm->ChangeState("Walk");
    State("Walk")->mayLeave = false;
    EXPECT_EQ(fsm->ChangeState("Idle"), "Walk");
    EXPECT_EQ(fsm->ChangeState("Fly"), "Walk");
    // Just one of the calls leaves a mark: asking for the current state does nothing until
    // repeating is allowed, and a state that may not be left, or an unknown name, changes nothing.
    EXPECT_EQ(trace, "=Walk ");
    EXPECT_TRUE(Logged("没有Fly状态"));
}

TEST_F(States, ARefusedRequestGoesToTheIntermediateState) {
    State("Walk")->mayEnter = false;
    EXPECT_EQ(fsm->ChangeState("Walk", {7}), "Hub");
    // The intermediate state receives the state left, the state asked for and the original
    // arguments as a nested pack.
    const Args given = State("Hub")->given;
    EXPECT_EQ(given.Get<std::string>(0), "Idle");
    EXPECT_EQ(given.Get<std::string>(1), "Walk");
    EXPECT_EQ(given.Get<Args>(2).Get<int>(0), 7);
    // An index past the end gives the default, but a value of another type throws.
    EXPECT_EQ(BaseState::GetParam(given, 5, 9), 9);
    EXPECT_THROW(BaseState::GetParam(given, 0, 9), Error);

    trace.clear();
    fsm->ChangeState("Hub");
    // The intermediate state is left and entered anew when asked for again, without
    // canRepeatEntry.
    EXPECT_EQ(trace, "-Hub@Hub +Hub@Hub ");
    State("Hub")->mayEnter = false;
    EXPECT_THROW(fsm->ChangeState("Walk"), Error);
}

TEST_F(States, OnlyAnOverrideReplacesAState) {
    const auto other = MakeShared<NullState>(fsm.Get(), entity);
    fsm->Region("Walk", other);
    EXPECT_TRUE(State("Walk"));
    // Region kept the first state under a taken name; this call replaces it.
    fsm->RegionOrOverrideState("Walk", other);
    EXPECT_TRUE(fsm->GetState("Walk") == other);
}

TEST_F(States, TickOneStepSlowerThanTheirInterval) {
    const struct {
        float space;
        bool immediately;
        int steps;
        // 0.2 seconds are 10 ticks, yet the calls lie 11 apart and the first comes at 12. With an
        // immediate start at tick 1 and 50 ticks per second, the next are at 53 and 104. Each
        // StartUpdate begins the count anew.
        Ticks expected;
    } cases[] = {{0, false, 3, {1, 2, 3}}, {0.2f, false, 40, {12, 23, 34}}, {1, true, 110, {1, 53, 104}}};
    for (const auto& [space, immediately, steps, expected] : cases) {
        Ticks ticks;
        State("Idle")->onTick = Record(ticks);
        fsm->StartUpdate(space, immediately);
        Tick(*fsm, steps);
        EXPECT_EQ(ticks, expected);
    }
}

TEST_F(States, StopTickingAfterAChangeOrWithTheirEntity) {
    Ticks ticks;
    State("Idle")->onTick = [&] { fsm->ChangeState("Walk"); };
    State("Walk")->onTick = Record(ticks);
    fsm->StartUpdate();
    RunFrames(5);
    EXPECT_EQ(fsm->StateType(), "Walk");
    // A change of state ends the ticking, so Walk gets no tick until StartUpdate is called again.
    EXPECT_TRUE(ticks.empty());

    fsm->StartUpdate();
    entity->Destroy();
    RunFrames(5);
    EXPECT_FALSE(fsm->IsOnUpdate());
}

}  // namespace
}  // namespace game
