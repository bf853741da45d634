#include "engine/navigation/navigation.h"

#include "engine/navigation/internal/nav_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/street_fixture.h"

namespace engine::testing {
namespace {

using Navigation::CalculatePath;
using Navigation::SamplePosition;

class Paths : public StreetFixture {
protected:
    /// How far the path strays from the line z = 0.
    static float Detour(const NavPath& path) {
        float widest = 0;
        for (const Vec3& corner : path.corners) widest = std::max(widest, std::abs(corner.z));
        return widest;
    }

    static bool HasArrived(Ref<NavMeshAgent> agent) {
        return agent->RemainingDistance() > 0 && agent->RemainingDistance() < 1;
    }

    /// The seconds that it takes.
    float WaitForArrival(Ref<NavMeshAgent> agent) {
        int steps = 0;
        for (; !HasArrived(agent) && steps < 3000; ++steps) Step();
        return steps * Time::kPhysicsStep;
    }

    static int Builds() { return navigation::NavWorld::Get().mesh.BuildCount(); }

    const Vec3 west{-50, 0, 0};
    const Vec3 east{50, 0, 0};
};

TEST_F(Paths, AreStraightInTheOpenAndLieOnTheFloor) {
    Box({0, -1.3f, -100}, {400, 2, 200});
    Box({0, -1, 100}, {400, 2, 200});
    for (float z = 3; z < 100; z += 7) {
        const Vec3 from(-70, -0.3f, -z), to(z, 0, 90);
        const NavPath path = CalculatePath(from, to);
        ASSERT_EQ(path.corners.size(), 2u) << z;
        EXPECT_TRUE(path.complete);
        EXPECT_TRUE(IsNear(path.corners.front(), from));
        EXPECT_TRUE(IsNear(path.corners.back(), to));
    }
}

TEST_F(Paths, FollowSceneryAsItComesMovesAndGoes) {
    EXPECT_FALSE(SamplePosition(west, 3));
    const auto ground = Ground();
    Person({-20, 0, 0});
    Box({20, 4, 0}, Vec3(8))->Object()->AddComponent<RigidBody>()->isKinematic = true;
    Box({30, 4, 0}, Vec3(8))->SetTrigger(true);
    EXPECT_EQ(Detour(CalculatePath(west, east)), 0);

    const auto house = Box({0, 15, 0}, {30, 30, 150});
    EXPECT_NEAR(Detour(CalculatePath(west, east)), 77, 1);
    EXPECT_FALSE(SamplePosition({}, 10));
    EXPECT_TRUE(IsNear(SamplePosition({-15, 0, 5}, 3).value(), {-17.25f, 0, 5}, 0.5f));

    house->SetSize({30, 30, 500});
    const NavPath blocked = CalculatePath(west, east);
    EXPECT_FALSE(blocked.complete);
    EXPECT_NEAR(blocked.corners.back().x, -17.25, 0.5);

    house->Object()->SetPosition({100, 15, 0});
    EXPECT_EQ(Detour(CalculatePath(west, east)), 0);
    ground->Object()->Destroy();
    Step();
    EXPECT_TRUE(CalculatePath(west, east).corners.empty());
}

TEST_F(Paths, SceneryThatKeepsMovingRebuildsNothingUntilItSettles) {
    Ground();
    const auto lift = Box({0, 4, 0}, Vec3(10));
    const auto sway = [&] {
        for (int i = 0; i < 10; ++i) {
            lift->Object()->Translate({0.01f, 0, 0});
            Step();
            CalculatePath(west, east);
        }
    };
    sway();
    const int builds = Builds();
    sway();
    EXPECT_EQ(Builds(), builds);
    Step(30);
    EXPECT_GT(Detour(CalculatePath(west, east)), 6);
}

TEST_F(Paths, GoRoundAnObstacleOnlyWhileItCarvesAndStandsStill) {
    Ground({0, 0, 0});
    const Vec3 place(16, 0, 0.5f);
    const auto obstacle = Place<NavMeshObstacle>(place);
    EXPECT_GT(Detour(CalculatePath(west, east)), 1.5);

    const int builds = Builds();
    obstacle->SetCarving(false);
    EXPECT_EQ(Detour(CalculatePath(west, east)), 0);
    EXPECT_EQ(Builds() - builds, 2);

    obstacle->SetCarving(true);
    obstacle->Object()->Translate({-30, 0, 0});
    Step(10);
    EXPECT_EQ(Detour(CalculatePath(west, east)), 0);
    Step(20);
    EXPECT_GT(Detour(CalculatePath(west, east)), 1.5);
    obstacle->SetEnabled(false);
    EXPECT_EQ(Detour(CalculatePath(west, east)), 0);
}

TEST_F(Paths, WhoeverStandsInHisOwnHoleFindsTheMeshWithinThreeUnits) {
    Ground();
    const auto obstacle = Place<NavMeshObstacle>({});
    for (int i = 0; i < 200; ++i) {
        const Vec3 feet(Random::Range(-40.f, 40.f), 0.05f, Random::Range(-40.f, 40.f));
        obstacle->SetEnabled(false);
        obstacle->Object()->SetPosition(feet);
        obstacle->SetEnabled(true);
        ASSERT_FALSE(SamplePosition(feet, 1));
        ASSERT_TRUE(SamplePosition(feet + Euler(0, float(i * 37), 0) * kForward * 0.5f, 3)) << i;
    }
}

TEST_F(Paths, AnAgentArrivesAtAnySpeedAndOnlyThenReadsAsArrived) {
    Ground();
    Box({0, 5, 0}, {10, 10, 40});
    for (const float speed : {7.f, 20.f, 200.f}) {
        const auto agent = Place<NavMeshAgent>(west);
        agent->Object()->AddComponent<BoxCollider>()->SetSize({2, 14, 2});
        agent->speed = speed;
        EXPECT_FALSE(HasArrived(agent));
        ASSERT_TRUE(agent->SetDestination(east));
        EXPECT_NEAR(agent->RemainingDistance(), 111, 2);
        EXPECT_NEAR(WaitForArrival(agent), 111 / speed, 0.8) << speed;
        EXPECT_TRUE(IsNear(agent->Object()->Position(), east, 1));
        EXPECT_GT(agent->Object()->Forward().x, 0.7f);
        Step(100);
        EXPECT_TRUE(HasArrived(agent));
        agent->SetEnabled(false);
        EXPECT_FALSE(HasArrived(agent));
    }
}

TEST_F(Paths, AnAgentStopsResumesAndCopesWithAChangingWorld) {
    const auto agent = Place<NavMeshAgent>(west);
    EXPECT_FALSE(agent->SetDestination(east));
    Ground();
    Step(50);
    EXPECT_NEAR(agent->RemainingDistance(), 93, 1);

    agent->isStopped = true;
    const Vec3 halt = agent->Object()->Position();
    Step(20);
    EXPECT_TRUE(IsNear(agent->Object()->Position(), halt, 0));
    EXPECT_FALSE(HasArrived(agent));

    agent->isStopped = false;
    Step(20);
    agent->Object()->SetPosition({10, 0, 0});
    Step();
    Box({60, 15, 5}, Vec3(40));  // Swallows the destination.
    EXPECT_LT(WaitForArrival(agent), 5);
    EXPECT_TRUE(IsNear(agent->Object()->Position(), {37.75f, 0, 0}, 1.5f));
}

TEST_F(Paths, AgentsAndControllersCrossAClutteredSquareBetweenAnyTwoPoints) {
    Box({0, -1.3f, 0}, {200, 2, 200});
    Box({0, -1, 50}, {200, 2, 60});
    // On a grid, so that many walks run along the edges of tiles and through their corners.
    const auto gridPoint = [] { return Vec3(Random::Range(-10, 11), 0, Random::Range(-10, 11)) * 8.f; };
    for (int i = 0; i < 30; ++i) {
        Box(gridPoint(), {Random::Range(1.f, 20.f), 20, Random::Range(1.f, 9.f)})
            ->Object()
            ->SetEulerAngles({0, i % 2 * i * 31, 0});
    }
    const auto agent = Place<NavMeshAgent>({});
    agent->speed = 20;
    const auto person = Person({});
    int walks = 0;
    for (int i = 0; i < 300; ++i) {
        const NavPath path = CalculatePath(gridPoint(), gridPoint());
        if (!path.complete) continue;
        ++walks;
        agent->Object()->SetPosition(path.corners.front());
        agent->SetDestination(path.corners.back());
        const float expected = agent->RemainingDistance() / agent->speed;
        EXPECT_LT(WaitForArrival(agent), expected + 1) << i;
        EXPECT_TRUE(IsNear(agent->Object()->Position(), path.corners.back(), 1.1f)) << i;

        const Ref<SceneObject> walker = person->Object();
        walker->SetPosition(path.corners.front());
        for (const Vec3& corner : path.corners) {
            for (int step = 0; step < 800 && Distance(walker->Position(), corner) > 2.5f; ++step) {
                person->Move((Normalized(corner - walker->Position()) - kUp) * 0.4f);
            }
        }
        EXPECT_TRUE(IsNear(walker->Position(), path.corners.back(), 2.5f)) << i;
    }
    EXPECT_GT(walks, 200);
}

TEST_F(Paths, AgentsPassEachOther) {
    Ground();
    const auto one = Place<NavMeshAgent>(west), other = Place<NavMeshAgent>(east);
    one->SetDestination(east);
    other->SetDestination(west);
    for (int step = 0; step < 850; ++step) {
        Step();
        ASSERT_GT(Distance(one->Object()->Position(), other->Object()->Position()), 1.5f);
    }
    EXPECT_TRUE(HasArrived(one) && HasArrived(other));
}

}  // namespace
}  // namespace engine::testing
