/*
 * Checks how rigid bodies, triggers and characters behave together over many physics steps.
 * Witness components record the callbacks they receive as a short string, so one comparison covers
 * which events came, in what order and whether any was repeated. Helpers place crates, cars and
 * trigger boxes, and the tests then step the engine and compare positions with values worked out
 * from speeds and sizes. The expected distances correspond to a physics step of 0.02 seconds.
 */
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/street_fixture.h"

namespace engine::testing {
namespace {

/// Spells what it is told: E, s and X for a trigger; C, c and L for a collision. A run of stays counts once.
struct Witness : Component {
    void OnTriggerEnter(Collider& other) override {
        story += 'E';
        // Most witnesses leave this action unset, and calling it then does nothing.
        onEnter(other);
    }
    void OnTriggerStay(Collider&) override { Stay('s'); }
    void OnTriggerExit(Collider&) override { story += 'X'; }
    void OnCollisionEnter(const Collision& collision) override {
        story += 'C';
        normal = collision.normal;
    }
    void OnCollisionStay(const Collision&) override { Stay('c'); }
    void OnCollisionExit(const Collision&) override { story += 'L'; }
    void Stay(char letter) {
        // Comparing with the last letter folds a run of stays into one, so three steps inside a
        // trigger read "Es" and not "Esss". An enter or exit in between starts a new run.
        if (!story.ends_with(letter)) story += letter;
    }

    std::string story;
    Vec3 normal;
    Action<Collider&> onEnter;
};

class Bodies : public StreetFixture {
protected:
    static Ref<Witness> Watch(Ref<Component> component) { return component->Object()->AddComponent<Witness>(); }

    // The box is 6 on each side around its center, so a center at height 3 stands on ground at
    // height 0.
    static Ref<Witness> Trigger(Vec3 center) {
        const auto box = Box(center, Vec3(6));
        box->SetTrigger(true);
        return Watch(box);
    }

    // The side is 2, so a crate at rest on ground at height 0 has its center at 1.
    static Ref<RigidBody> Crate(Vec3 center) { return Box(center, Vec3(2))->Object()->AddComponent<RigidBody>(); }

    // The collider sits on a child object, raised by half its height so that the car's position is
    // at the bottom of the box. It is 12 long, which puts the front 6 ahead of that position.
    // Without friction or rotation, the car's motion along the road is what Drive gives it.
    static Ref<RigidBody> Car(Vec3 position) {
        const auto body = Place<RigidBody>(position);
        Box(position + Vec3(0, 2.5f, 0), {6, 5, 12})->Object()->SetParent(body->Object());
        body->freezeRotation = true;
        body->friction = 0;
        body->centerOfMass = Vec3(0, -1, 0);
        return body;
    }

    void Drive(Ref<RigidBody> car, int steps) {
        for (int i = 0; i < steps; ++i) {
            // The velocity is set anew before each step, so a collision slows the car for one step
            // at most. At 200 it covers 4 units in a step, and the downward part holds it against
            // the road.
            car->velocity = {0, -10, 200};
            Step();
        }
    }
};

TEST_F(Bodies, ATriggerFiresOnceForAHeroWithBodyAndOverlapSphere) {
    Ground();
    const auto plate = Trigger({20, 3, 0});
    const auto hero = Person({});
    // The hero now carries a controller, a body and a trigger sphere on one object, yet the plate
    // must count a single visitor. In 100 steps it walks from 0 to 40, right through the plate,
    // which spans 17 to 23.
    hero->Object()->AddComponent<RigidBody>()->isKinematic = true;
    const auto sphere = hero->Object()->AddComponent<SphereCollider>();
    sphere->SetTrigger(true);
    sphere->SetRadius(3);
    Walk(hero, {20, 0, 0}, 100);
    EXPECT_EQ(plate->story, "EsX");
}

TEST_F(Bodies, ACallbackMayDisableOrDestroyEitherSideOrThrow) {
    const auto person = Person({});
    const auto own = Watch(person);
    const auto first = Trigger({}), second = Trigger({}), third = Trigger({});
    // All three triggers overlap the person from the start, so they are met within one step. The
    // first destroys itself during its own callback; the second disables the visitor and then
    // throws.
    first->onEnter = {&*first, [&](Collider&) { first->Object()->Destroy(); }};
    second->onEnter = {&*second, [](Collider& other) {
                           other.SetEnabled(false);
                           throw Error("slip");
                       }};
    Step(3);
    EXPECT_EQ(TakeFaults().size(), 1u);
    EXPECT_FALSE(first);
    // Two enters and one exit reach the person. The third trigger hears nothing, because the
    // person was already disabled when its turn came.
    EXPECT_EQ(own->story, "EEX");
    EXPECT_EQ(second->story, "EX");
    EXPECT_EQ(third->story, "");

    // Back from a pool within one step, it is a new visitor.
    second->Object()->DestroyNow();
    person->SetEnabled(true);
    Step(2);
    person->Object()->SetActive(false);
    person->Object()->SetActive(true);
    Step();
    // Two steps give "Es". Switching the object off and on between steps must still add an exit
    // and a new enter, although no step ran while it was off.
    EXPECT_EQ(third->story, "EsXE");
}

TEST_F(Bodies, AKinematicCarNoticesWhoWalksIntoIt) {
    const auto car = Car({20, 0, 0});
    car->isKinematic = true;
    const auto witness = Watch(car);
    const auto person = Person({});
    // Unhindered, 50 steps would bring the person to 20, the middle of the car. The five steps
    // back end the contact.
    Walk(person, {20, 0, 0}, 50);
    Walk(person, {-20, 0, 0}, 5);
    EXPECT_EQ(witness->story, "CcL");
    // The person comes from the left, so the normal the car is given points away from the person
    // and towards the car.
    EXPECT_TRUE(IsNear(witness->normal, kRight));
    EXPECT_TRUE(IsNear(car->Object()->Position(), {20, 0, 0}));
}

TEST_F(Bodies, FallSleepAndWakeWhenTheFloorGoes) {
    const auto ground = Ground();
    const auto crate = Crate({0, 10, 0}), ghost = Crate({9, 10, 0});
    // The ghost ignores the ground alone and stands 9 units aside, so the two crates do not
    // disturb each other.
    ground->IgnoreCollision(*ghost->GetComponent<Collider>());
    Step(200);
    EXPECT_TRUE(IsNear(crate->Object()->Position(), {0, 1, 0}, 0.15f));
    EXPECT_TRUE(crate->IsSleeping());
    EXPECT_LT(ghost->Object()->Position().y, -50);

    // A sleeping crate has to be woken by the loss of its support, or it would hang at height 1.
    ground->Object()->Destroy();
    Step(50);
    EXPECT_LT(crate->Object()->Position().y, -10);
}

TEST_F(Bodies, ACarKeepsItsSpeedOverJointsSurvivesATeleportAndStopsAtAThinWall) {
    // Eight floor pieces, each 125 long, lie end to end with their tops at height 0. The car's 200
    // steps of 4 units take it from 4125 to 4925 over six joints, and catching on any of them
    // would cost more than the 0.3 allowed.
    for (int i = 0; i < 8; ++i) Box({0, -1, 4125 + i * 125.f}, {80, 2, 125});
    const auto car = Car({0, 0, 4125});
    const auto pickup = Trigger({0, 3, 4500});
    Drive(car, 200);
    EXPECT_TRUE(IsNear(car->Object()->Position(), {0, 0, 4925}, 0.3f));
    EXPECT_EQ(pickup->story, "EsX");

    Ground();
    const auto wall = Watch(Box({0, 5, 101}, {80, 10, 0.5f}));
    // The car is moved while it still has its full speed. It must forget the old road and still
    // meet the wall, which is only 0.5 thick against a step of 4. The near face is at 100.75, and
    // taking off the 6 to the car's front gives 94.75.
    car->Object()->SetPosition({});
    Drive(car, 50);
    EXPECT_TRUE(IsNear(car->Object()->Position(), {0, 0, 94.75f}, 0.3f));
    EXPECT_EQ(wall->story, "Cc");
}

TEST_F(Bodies, TwoRunsOfOneSeedAgreeExactly) {
    const auto run = [this] {
        // The options are copied because emplace destroys the engine they are read from.
        const EngineOptions options = engine->Options();
        engine.emplace(options);
        Ground();
        const auto somewhere = [] { return Vec3(Random::Range(-9.f, 9.f), 0, Random::Range(-9.f, 9.f)); };
        std::vector<Ref<Component>> all;
        std::vector<Ref<CharacterController>> people;
        for (int i = 0; i < 10; ++i) {
            // The crates start 3 units apart in height and close together sideways, so they fall
            // onto one another and among the people. That gives the runs many contacts in which a
            // difference in order would show.
            all.push_back(Crate(somewhere() * 0.3f + kUp * (3.f + 3 * i)));
            all.push_back(people.emplace_back(Person(somewhere())));
            const auto agent = Place<NavMeshAgent>(somewhere());
            agent->SetDestination(somewhere() * 4.f);
            all.push_back(agent);
        }
        for (int step = 0; step < 150; ++step) {
            for (const auto& person : people) person->Move(somewhere() * 0.05f);
            Step();
        }
        std::vector<Vec3> places;
        for (const auto& component : all) places.push_back(component->Object()->Position());
        return places;
    };
    const std::vector<Vec3> first = run();
    // The comparison is exact, with no tolerance, so even a change in the order of additions
    // inside a step can fail it.
    EXPECT_TRUE(first == run());
}

}  // namespace
}  // namespace engine::testing
