/*
 * Exercises turning, walking, knock-back and three small movers by running simulated time and
 * comparing position, yaw and the number of callbacks with hand-computed values. The fixture
 * supplies one walker, and the tests steer it through its turning and walking parts, which answer
 * to the walker's time scale and pause. Completion is seen through one shared counter, so a test
 * that starts several moves compares running totals. Tolerances cover frame steps and the distance
 * at which a walk stops short.
 */
#include "combat/movement/ai_move_able.h"
#include "combat/movement/line_interpolation_move_able.h"
#include "combat/movement/rotation_able.h"
#include "engine/physics/character_controller.h"
#include "support/arena_fixture.h"

namespace game::testing {
namespace {

class Movement : public ArenaFixture {
protected:
    Vec3 Place() const { return WithY(body->Position(), 0); }
    float Yaw() const { return body->EulerAngles().y; }

    // Members are initialised in the order of declaration, so the walker must stay above the three
    // references taken from it.
    Ref<BaseEntity> walker = AddEnemy();
    Ref<SceneObject> body = walker->Object();
    Ref<AIMoveAble> mover = walker->moveAble;
    Ref<RotationAble> rotation = walker->rotationAble;
    int arrivals = 0;
    Action<> arrive = [this] { ++arrivals; };
};

TEST_F(Movement, ATurnFollowsTheEntitysTimeScaleAndEndsByItself) {
    walker->SetTimeScale(0.5f);
    // The height of 99 must not tilt the result: the turn ends facing +x, at yaw 90. At 90 degrees
    // a second and half time, one second gives 45.
    rotation->LookToBySpeed({10, 99, 0}, 90, Space::World);
    RunSeconds(1);
    EXPECT_NEAR(Yaw(), 45, 2);
    walker->PausingThis(true);
    RunSeconds(1);
    EXPECT_NEAR(Yaw(), 45, 2);
    walker->PausingThis(false);
    // The remaining 45 degrees need 0.5 s at the full 90 a second. Half rate would reach just 72,
    // so the walker resumes at normal time.
    RunSeconds(0.6f);
    EXPECT_TRUE(IsNear(body->Forward(), kRight));
    EXPECT_FALSE(rotation->IsEnabled());

    // The angle is one to end at, not one to add: from 90, adding would give 290.
    rotation->LookAtByTime({0, 200, 0}, 0, Space::Self);
    RunFrames(2);
    EXPECT_NEAR(Yaw(), 200, 0.01f);
}

TEST_F(Movement, AWalkerLeftInTheAirComesDownAndFindsItsWayAgain) {
    body->SetPosition({0, 7, 0});
    for (int attempt = 0; attempt < 2; ++attempt) {
        mover->SetDestination(Vec3(20, 0, 0), arrive);
        RunSeconds(1);
    }
    EXPECT_NEAR(body->Position().y, 0, 0.2f);
    EXPECT_GT(body->Position().x, 1);
}

TEST_F(Movement, AStunHoldsATurnBackAndNeverInventsOne) {
    body->SetEulerAngles({0, 120, 0});
    rotation->SetAble(false);
    rotation->SetAble(true);
    RunSeconds(0.2f);
    EXPECT_NEAR(Yaw(), 120, 0.01f);

    rotation->SetAble(false);
    // A turn ordered while turning is disabled is kept and runs after SetAble(true). The toggle
    // above, with no turn waiting, must leave 120 alone.
    rotation->LookAtByTime({0, 30, 0}, 0.1f, Space::World);
    RunSeconds(0.2f);
    EXPECT_NEAR(Yaw(), 120, 0.01f);
    rotation->SetAble(true);
    RunSeconds(0.2f);
    EXPECT_NEAR(Yaw(), 30, 0.01f);
}

TEST_F(Movement, AWalkerGoesRoundAWallAndCanSetOutAgainOnArrival) {
    AddWall({0, 0, 15}, 20, 2);
    mover->SetDestination(Vec3(0, 0, 30), [&] {
        EXPECT_TRUE(IsNear(Place(), {0, 0, 30}, 3.1f));
        // The second walk starts inside the callback of the first, so finishing the first must not
        // wipe it. The counter belongs to the second walk and ends at 1.
        mover->SetDestination(Vec3(30, 0, 30), arrive);
    });
    RunSeconds(10);
    EXPECT_EQ(arrivals, 1);
    EXPECT_TRUE(IsNear(Place(), {30, 0, 30}, 3.1f));
    EXPECT_NEAR(Yaw(), 90, 8);
    EXPECT_FALSE(mover->IsEnabled());
}

TEST_F(Movement, AWalkSlowsFreezesAndEndsEarlyAtItsTarget) {
    const auto target = SceneObject::Create("Target");
    target->SetPosition({0, 0, 60});
    mover->SetDestination(target, arrive);
    walker->SetTimeScale(0.5f);
    RunSeconds(2);
    // Two seconds at half time cover 10 units, so full speed is 10 a second.
    EXPECT_NEAR(Place().z, 10, 0.3f);

    mover->SetAble(false);
    RunSeconds(1);
    EXPECT_NEAR(Place().z, 10, 0.3f);
    mover->SetAble(true);
    target->SetPosition({0, 0, 20});
    RunSeconds(3);
    // The walk follows the moved target and stops 2.5 units short of it: 20 - 2.5 = 17.5.
    EXPECT_NEAR(Place().z, 17.5f, 0.3f);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(Movement, NoPathCompletesAtOnceAndAStopKeepsTheCallback) {
    mover->SetDestination(Vec3(0, 0, 500), arrive);
    // With no path, the callback runs inside SetDestination, before a frame has passed.
    EXPECT_EQ(arrivals, 1);

    mover->SetDestination(Vec3(0, 0, 50), arrive);
    mover->StopMove(false);
    RunSeconds(1);
    EXPECT_EQ(arrivals, 1);
    EXPECT_TRUE(IsNear(Place(), {}));
    // StopMove(false) left the callback waiting. The first StopMove(true) calls it and uses it up,
    // so the second adds nothing.
    mover->StopMove(true);
    mover->StopMove(true);
    EXPECT_EQ(arrivals, 2);
}

TEST_F(Movement, AKnockBackIgnoresThePauseAndDiesWithItsEntity) {
    walker->PausingThis(true);
    walker->Repel(mover->Controller, {10, 0, 0}, 0.5f, arrive);
    RunSeconds(1);
    // The vector is a velocity: 10 a second for 0.5 s moves 5 units, even while paused.
    EXPECT_NEAR(Place().x, 5, 0.45f);
    EXPECT_EQ(arrivals, 1);

    walker->baseInfo->isCanRepel = false;
    walker->Repel(mover->Controller, {10, 0, 0}, 0.5f, arrive);
    RunSeconds(1);
    EXPECT_NEAR(Place().x, 5, 0.45f);

    walker->baseInfo->isCanRepel = true;
    walker->Repel(mover->Controller, {10, 0, 0}, 0.5f, arrive);
    body->Destroy();
    RunSeconds(1);
    // Neither the refused push nor the one cut off by destruction calls back.
    EXPECT_EQ(arrivals, 1);
}

TEST_F(Movement, SimpleMoversSlideShuttleAndSpin) {
    const auto drone = Spawn("components: {LineInterpolationMoveAble: {speed: 10, speedType: Speed}}");
    const auto lift = Spawn("components: {ObjMover: {endPosition: [0, 4, 0], move: true}, Rotation: {}}");
    drone->GetComponent<LineInterpolationMoveAble>()->MoveTo({10, 0, 0}, arrive);
    RunSeconds(1.5f);
    EXPECT_TRUE(IsNear(drone->Position(), {10, 0, 0}));
    EXPECT_EQ(arrivals, 1);
    EXPECT_TRUE(IsNear(lift->Position(), {0, 2, 0}, 0.25f));
    // 75 degrees in 1.5 s means the default spin is 50 a second.
    EXPECT_NEAR(lift->EulerAngles().y, 75, 1);
}

}  // namespace
}  // namespace game::testing
