/*
 * Records the callbacks of small probe components in one shared text and compares it with the
 * expected order. Creating a probe empties that text, so a test sees only what follows its setup,
 * and reading it empties it again. The tests drive frames by hand and cover enabling, destruction,
 * tasks, faults, scene changes and parenting, with hooks on the probes to act from inside a
 * callback.
 */
#include "engine/scene/scenes.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

std::string trace;

/// Writes down each of its callbacks.
struct Probe : Component {
    void Note(const char* step) { trace += Format("{0}.{1} ", Object()->Name().substr(0, 1), step); }

    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void FixedUpdate() override { Note("fixed"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void Update() override {
        Note("update");
        // Most probes leave this hook unset, so calling an empty Action has to do nothing.
        onUpdate();
    }
    void OnDestroy() override {
        Note("destroy");
        onDestroy();
    }

    Task Count(int frames) {
        for (int i = 0; i < frames; ++i) {
            Note("task");
            co_await NextFrame();
        }
    }

    // Waits for a nested task, then acts in the next frame and waits a second. An ending caused by
    // the step must therefore keep "done" from being written. Taken by value, the step lives in
    // the coroutine's own frame.
    Task Run(Action<> step) {
        co_await Count(1);
        step();
        co_await Seconds(1);
        Note("done");
    }

    Action<> onUpdate, onDestroy;
};
REGISTER_COMPONENT(Probe);

struct LifeCycle : testing::EngineFixture {
    static std::string Trace() { return Trim(std::exchange(trace, "")); }

    static Ref<Probe> Make(const char* name) {
        const auto probe = SceneObject::Create(name)->AddComponent<Probe>();
        Trace();
        return probe;
    }

    // A disabled probe writes no frame callbacks, yet it can still host tasks and still notes its
    // destruction.
    static Ref<Probe> MakeQuiet(const char* name) {
        const auto probe = Make(name);
        probe->SetEnabled(false);
        Trace();
        return probe;
    }
};

TEST_F(LifeCycle, CallbacksRunInTheTemplatesOrderAndNeverWhileInactive) {
    Trace();
    const auto root = Spawn(R"(
        children:
          - {name: a, components: {Probe: {}}}
          - {name: b, active: false, components: {Probe: {}}}
          - {name: c, components: {Probe: {enabled: false}}})");
    EXPECT_EQ(Trace(), "a.awake a.enable c.awake");
    root->At("b")->SetActive(true);
    EXPECT_EQ(Trace(), "b.awake b.enable");
    // This frame holds one fixed step. Callbacks run phase by phase over all probes, not probe by
    // probe.
    engine->RunFrame(0.021f, false);
    EXPECT_EQ(Trace(), "a.start b.start a.fixed b.fixed a.update b.update a.late b.late");
    root->Destroy();
    engine->RunFrame(0, false);
    // Destruction waits for the frame to run. The third probe was never enabled, so it gets
    // destroy without disable.
    EXPECT_TRUE(Trace().ends_with("a.disable b.disable a.destroy b.destroy c.destroy"));
}

TEST_F(LifeCycle, HandlesLastUntilEveryDestroyCallbackHasRun) {
    const auto a = Make("a"), b = Make("b");
    // Destroying itself takes effect after the frame's late updates, so the rest of this callback
    // and a.late still run. The second object, destroyed from the first one's callback, goes in
    // the same frame.
    a->onUpdate = [&] {
        a->Object()->Destroy();
        a->Note("alive");
    };
    a->onDestroy = [&] { b->Object()->Destroy(); };
    b->onDestroy = [&] { a->Note("reachable"); };
    RunFrames();
    EXPECT_TRUE(
        Trace().ends_with("a.alive b.update a.late b.late a.disable a.destroy b.disable b.destroy a.reachable"));
    EXPECT_FALSE(a || b);
}

TEST_F(LifeCycle, AnExceptionEndsOnlyItsOwnCallback) {
    Make("a")->onUpdate = [] { Ref<Probe>()->Note("never"); };
    Make("b");
    RunFrames();
    EXPECT_TRUE(HasText(Trace(), "b.update"));
    EXPECT_EQ(TakeFaults().size(), 1u);
}

TEST_F(LifeCycle, ATaskStartsAtOnceAndWaitsInScaledTime) {
    const auto a = MakeQuiet("a");
    const TaskHandle task = a->StartTask(a->Run(nullptr));
    EXPECT_EQ(Trace(), "a.task");
    Time::SetScale(0.5f);
    // At half speed the task's one second lasts two: after 1.9 only 0.95 has passed, and 0.2 more
    // completes it.
    RunSeconds(1.9f);
    EXPECT_TRUE(task.IsRunning());
    RunSeconds(0.2f);
    EXPECT_EQ(Trace(), "a.done");
}

TEST_F(LifeCycle, ATaskEndsWithItsHostItsOwnerOrAnException) {
    // The endings capture these by reference, so each acts on the pair made in its own round of
    // the loop.
    Ref<Probe> host, owner;
    const Action<> endings[] = {
        [&] { host->Object()->SetActive(false); }, [&] { host->Object()->Destroy(); },
        [&] { host->DestroyComponent(); },         [&] { owner->Object()->Destroy(); },
        [&] { host->StopTasks("run"); },           [&] { throw Error("slip"); },
    };
    for (const Action<>& ending : endings) {
        host = MakeQuiet("h");
        owner = MakeQuiet("o");
        const TaskHandle task = host->StartTask(owner->Run(ending), "run");
        RunSeconds(2);
        EXPECT_FALSE(task.IsRunning());
        EXPECT_FALSE(HasText(Trace(), "done"));
    }
    EXPECT_EQ(TakeFaults(), std::vector<std::string>{"run: slip"});
}

TEST_F(LifeCycle, ASceneWaitsForActivationAndSparesWhatIsKept) {
    Assets::Define("Scenes/Next", "children: [{name: n, components: {Probe: {}}}]");
    const auto kept = MakeQuiet("k"), doomed = MakeQuiet("d");
    kept->Object()->KeepAcrossScenes();
    const auto load = Scenes::Prepare("Next");
    RunFrames(3);
    EXPECT_TRUE(load->Succeeded() && doomed);
    load->Activate();
    RunFrames();
    // The kept probe is missing here, as it should be, and the old scene goes before the new one
    // wakes.
    EXPECT_EQ(Trace(), "d.destroy n.awake n.enable");
    EXPECT_EQ(Scenes::ActiveName(), "Next");
    EXPECT_TRUE(kept && !Scenes::Find("n")->Parent());
}

TEST_F(LifeCycle, ReparentingKeepsThePlaceInTheWorld) {
    const auto parent = Spawn("{position: [10, 0, 0], rotation: [0, 90, 0], scale: 2}");
    const auto child = Spawn("{position: [14, 0, 0]}");
    child->SetParent(parent);
    // The child is 4 units along +x, which is the turned parent's forward, and a scale of 2 halves
    // that to a local z of 2.
    EXPECT_LT(Distance(child->LocalPosition(), Vec3(0, 0, 2)), 1e-4f);
    parent->Translate({0, 0, 1});
    // Translate moves along the parent's own axes, so one unit forward is +x, and its scale
    // doesn't stretch the step.
    EXPECT_LT(Distance(child->Position(), Vec3(15, 0, 0)), 1e-4f);
    EXPECT_LT(Distance(child->Forward(), kForward), 1e-4f);
    EXPECT_THROW(parent->SetParent(child), Error);
}

}  // namespace
}  // namespace engine
