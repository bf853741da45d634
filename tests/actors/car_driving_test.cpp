/*
 * Checks how cars keep their speed, drift, brake and show effects, and how a boss's car paces
 * itself and avoids obstacles. `AddCar` builds a car from the hero's configuration, and `Tick`
 * calls a component's `IUpdate` directly, so results can be stated per tick. Only the braking test
 * lets time run, because its effects fade by the clock.
 */
#include "actors/cars/boss_car_avoidance.h"
#include "actors/cars/boss_car_lenzs_law.h"
#include "actors/cars/car_data_processing.h"
#include "combat/effects/effect_manager.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "foundation/assets/res_mgr.h"
#include "support/arena_fixture.h"

namespace game::testing {
namespace {

/// Cars that are ticked by hand, unless a test lets time run.
class CarDrivingTest : public ArenaFixture {
protected:
    static Ref<CarDataProcessing> AddCar(Vec3 position = {}) {
        const auto object = SceneObject::Create("Car");
        object->SetPosition(position);
        const auto made = object->AddComponent<CarDataProcessing>();
        made->characterController = object->AddComponent<RigidBody>();
        // The tests read the velocity that the car sets, so physics must not push the body about
        // and change it.
        made->characterController->isKinematic = true;
        made->loosenAcceDecline = 0.5f;
        made->RegistCarInfo(ResMgr::LoadAsset<CarConfig>("Config/Cars/Hero"), true);
        return made;
    }

    static void Tick(IUpdateAble& ticker, int times = 1) {
        for (int i = 0; i < times; ++i) ticker.IUpdate();
    }

    const Ref<CarDataProcessing> car = AddCar();
    // Refers into `car`, so it has to be declared after it: members are initialised in the order
    // of declaration.
    const CarConfig& tuning = *car->carInitConfig;
};

constexpr float kStep = 1.28f;  ///< The most that a tick changes the speed without the brake.

TEST_F(CarDrivingTest, ItsSpeedStaysBetweenTheLimitsUntilItIsStopped) {
    car->isAcce = true;
    Tick(*car, 300);
    EXPECT_EQ(car->Accelerograph(), 2);
    // Accepts `maxSpeed` up to `maxSpeed` + 1.28: the limit may be overshot by one tick's change,
    // but not by more. The lower limit below works the same way, downwards.
    EXPECT_NEAR(car->speed, tuning.maxSpeed + kStep / 2, kStep / 2);

    car->isAcce = false;
    Tick(*car, 300);
    EXPECT_NEAR(car->speed, tuning.miniSpeed - kStep / 2, kStep / 2);

    int stops = 0;
    car->isAcce = true;
    // Adds 1 at a standstill and 100 at any other speed, so a total of 1 proves one call, made at
    // speed 0.
    car->StopMove(false, [&] { stops += car->speed == 0 ? 1 : 100; });
    Tick(*car, 300);
    // Moving it again must not bring a second call.
    car->speed = 5;
    Tick(*car, 10);
    EXPECT_EQ(stops, 1);
}

TEST_F(CarDrivingTest, ABoostOfEitherSignFadesToExactlyNothing) {
    for (const float sign : {1.f, -1.f}) {
        car->AddSpeedAdd(10 * sign);
        Tick(*car);
        EXPECT_FLOAT_EQ(car->characterController->velocity.z, 10 * sign);
        // The tick uses the whole boost first and then takes 1.28 from it: 10 - 1.28 = 8.72. Seven
        // more ticks would take 8.96, so the last one has to stop at 0 and not change the sign.
        EXPECT_FLOAT_EQ(car->speedAdd, 8.72f * sign);
        Tick(*car, 7);
        EXPECT_EQ(car->speedAdd, 0);
    }
}

TEST_F(CarDrivingTest, SteeringDriftsAndTurnsItAndThenItStraightens) {
    car->speed = tuning.miniSpeed;
    car->UpdateDirection({-1, 0, 0});
    Tick(*car, 100);
    // `DeltaAngle` gives the signed turn, -20, where the plain angle may read 340.
    EXPECT_NEAR(DeltaAngle(0, car->Object()->EulerAngles().y), -20, 0.1);
    EXPECT_TRUE(IsNear(car->characterController->velocity, {-tuning.torque * car->speed, -10, car->speed}));

    car->UpdateDirection({0.45f, 0, 0});
    car->StopDirection();
    // Each tick takes 0.2 off: 0.45, 0.25, 0.05. A full third step would give -0.15, so it ends at
    // 0.
    for (const float x : {0.25f, 0.05f, 0.f}) {
        Tick(*car);
        EXPECT_NEAR(car->direction.x, x, 1e-5);
    }
}

TEST_F(CarDrivingTest, BrakingSlowsItAndShowsSmokeAndTraces) {
    car->weelEffectTtarget = {car->Object(), car->Object()};
    car->speed = tuning.maxSpeed;
    car->SetBraking(true);
    Tick(*car, 10);
    // Without the brake ten ticks could take off 12.8 at most. More than 15 * 1.28 = 19.2 must
    // come from the brake.
    EXPECT_LT(car->speed, tuning.maxSpeed - 15 * kStep);
    EXPECT_EQ(EffectCount("FX_car_braking"), 1);
    EXPECT_EQ(EffectCount("FX_car_trace"), 2);

    car->SetBraking(false);
    RunSeconds(0.5f);
    // The smoke is gone within half a second, while the two traces, one for each target, outlast
    // it and are gone by 1.2 seconds.
    EXPECT_EQ(EffectCount("FX_car_braking"), 0);
    EXPECT_EQ(EffectCount("FX_car_trace"), 2);
    RunSeconds(0.7f);
    EXPECT_EQ(EffectCount("FX_car_trace"), 0);
}

TEST_F(CarDrivingTest, TheRubberBandChoosesASpeedByTheLeadAndKeepsItForAWhile) {
    struct Case {
        float lead, heroSpeed, speed;
    };
    // The hero's car stands at z 0, so the boss's z is the lead. At 100 the boss drops a quarter,
    // 400 * 0.75 = 300; at 50 it gains a tenth, 200 * 1.1 = 220; at 20 it drives 100 faster than
    // the hero, unless the hero stands still.
    for (const Case each :
         {Case{160, 200, 0}, {100, 400, 300}, {50, 200, 220}, {20, 200, 300}, {20, 50, 150}, {20, 0, 0}}) {
        const auto boss = AddCar({0, 0, each.lead});
        const auto band = boss->Object()->AddComponent<BossCarLenzsLaw>();
        band->farSlowP = Vec2(0.25f);
        band->nearAddSpeedP = Vec2(0.1f);
        band->speedDuration = Vec2(1);
        car->speed = each.heroSpeed;
        band->StartLenzs(car);
        Tick(*band);
        EXPECT_FLOAT_EQ(boss->speed, each.speed) << each.lead;

        // This lead would call for another speed, but the first choice holds through 45 more ticks
        // and has lapsed after 55.
        boss->Object()->SetPosition({0, 0, 200});
        Tick(*band, 45);
        EXPECT_FLOAT_EQ(boss->speed, each.speed) << each.lead;
        Tick(*band, 10);
        EXPECT_EQ(boss->speed, 0) << each.lead;
    }
}

TEST_F(CarDrivingTest, ABossCarTurnsAwayFromTheEdgeWhileSomethingIsAhead) {
    const auto reflex = car->Object()->AddComponent<BossCarAvoidance>();
    reflex->forward = {0, 4, 10};
    reflex->ranage = {4, 3, 20};
    // The car has a collider of its own, and the first check in the loop shows that this alone
    // does not make it turn.
    car->Object()->AddComponent<BoxCollider>()->SetSize(Vec3(7));
    car->Object()->SetLayer(LayerNamed("GamePlay"));

    // The enemy of the first round stays at x 40, which is too far to the side to matter at x 80.
    for (const auto& [x, turn] : {std::pair(40.f, 0.5f), {80.f, -0.5f}}) {
        car->Object()->SetPosition({x, 0, 0});
        Tick(*reflex, 2);
        EXPECT_EQ(car->direction, Vec3());
        AddEnemy({x, 0, 20});
        Tick(*reflex, 2);
        EXPECT_EQ(car->direction, Vec3(turn, 0, 0.5f));
    }
}

}  // namespace
}  // namespace game::testing
