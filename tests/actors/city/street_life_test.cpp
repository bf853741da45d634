/*
 * Plays street scenes around the hero: cars that drive, rest, hit and burn out, and pedestrians
 * that stroll, flee and die. `Car` and `Stroller` place things through the fixture, `Wait` moves
 * time on, and the tests then read positions, state names or the hero's lost health. The waits add
 * up within a test, so lengthening one shifts the moments that are checked after it.
 */
#include "actors/city/street_fixture.h"
#include "actors/hero/role_condroller.h"
#include "actors/pedestrians/pedestrian_entity.h"
#include "actors/pedestrians/pedestrians_move_com.h"
#include "actors/pedestrians/rob_pedestrian_entity.h"
#include "actors/traffic/car_entity.h"
#include "actors/traffic/car_info.h"
#include "actors/traffic/wheel_effect.h"
#include "engine/render/renderer.h"

namespace game::testing {
namespace {

class StreetLifeTest : public StreetFixture {
protected:
    /// Heading along +x.
    Ref<CarEntity> Car(float x, float z, const std::string& values = "{}") {
        // `values` ends up behind "with: " as an inline map, so it needs its braces even when it
        // is empty.
        return Place("Car", x, z, "rotation: [0, 90, 0]\nwith: " + values)->GetComponent<CarEntity>();
    }

    Ref<PedestrianEntity> Stroller() {
        return Place("Pedestrian", 0, 0, "with: {path: [[10, 0, 5], [17, 0, 5], [24, 0, 5]]}")
            ->GetComponent<PedestrianEntity>();
    }
};

TEST_F(StreetLifeTest, ACarDrivesItsPathRestsAndStartsAgain) {
    const Ref<CarEntity> car = Car(0, 12, "{drives: true, path: [[8, 0, 12], [28, 0, 12]]}");
    Wait(0.9f);
    EXPECT_EQ(car->FsmStateType(), "CarTravelState");
    // A parked car at this spot announces a button; one that is driving must not.
    EXPECT_TRUE(buttons.empty());
    Wait(2.5f);
    EXPECT_EQ(car->FsmStateType(), "CarBerthState");
    // It rests near x 21, before it has come to the path's point at 28.
    EXPECT_NEAR(car->Object()->Position().x, 21, 0.5f);
    Wait(0.2f);
    EXPECT_EQ(car->FsmStateType(), "CarTravelState");
}

TEST_F(StreetLifeTest, ACarRunsTheHeroOver) {
    // Without defence the whole damage counts, so the loss can be checked as exactly 100 percent.
    Hero()->playerInfo->SetDefense(0);
    Car(-14, 0, "{drives: true, path: [[30, 0, 0]]}");
    Wait(1);
    EXPECT_EQ(PercentLost(), 100);
}

TEST_F(StreetLifeTest, ACarThatTouchesTheHeroInAPauseHurtsNobody) {
    Hero()->playerInfo->SetDefense(0);
    const Ref<CarEntity> car = Car(-14, 0, "{drives: true, path: [[30, 0, 0]]}");
    Pause(true);
    Wait(1);
    // The car drives on during the pause, from -14 to beyond -5, so it does meet the hero and the
    // missing damage is no accident of distance.
    EXPECT_GT(car->Object()->Position().x, -5);  // at the hero
    EXPECT_EQ(PercentLost(), 0);
    Pause(false);
    Wait(1);
    // The contact made in the pause is not charged afterwards either.
    EXPECT_EQ(PercentLost(), 0);
}

TEST_F(StreetLifeTest, AWreckStaysWhereItIs) {
    const Ref<CarEntity> car = Car(0, 12, "{drives: true, path: [[21, 0, 12]]}");
    Wait(0.3f);
    Hit(car->Object(), 10000);
    // Taken right after the hit. The later comparison is exact, so the wreck may not even roll to
    // a stop.
    const Vec3 place = car->Object()->Position();
    Wait(4);
    EXPECT_EQ(car->Object()->Position(), place);
    EXPECT_EQ(car->FsmStateType(), "CarScrapState");
    EXPECT_TRUE(car->carScrapObject->IsActive() && !car->carObject->IsActive());
}

TEST_F(StreetLifeTest, AParkedCarAndAKioskAnnounceTheirButtons) {
    Car(0, 12);
    Wait(0.2f);
    Place("WeaponKiosk", 26, 0, "with: {counter: [18, 0, 0]}");
    Wait(0.2f);
    MoveHero(18, 0);
    Wait(0.2f);
    // The whole list is compared, in order: the car's button of kind 2, two announcements that
    // hide it, then the kiosk's of kind 3. A repeated announcement would fail too.
    EXPECT_EQ(buttons, (Buttons{{true, 2}, {false, 0}, {false, 0}, {true, 3}}));
}

TEST_F(StreetLifeTest, ACarsLightsFadeAndASharpTurnLeavesMarks) {
    const Ref<CarEntity> car = Car(10, 12);
    Wait(0.1f);
    // Held for the whole test, so both fades must act on this same material.
    const Shared<Material> lamp = car->effects->At<Renderer>("Lights/Set/LeftLamp")->SharedMaterial();
    car->OpenLight();
    Wait(0.5f);
    EXPECT_FLOAT_EQ(lamp->GetFloat("_Strength_Color"), 6);
    car->HideLight();
    Wait(0.5f);
    EXPECT_FLOAT_EQ(lamp->GetFloat("_Strength_Color"), 0);

    const Ref<RoleCondroller> controller = GameManager::Instance()->roleCondroller;
    controller->ChangeCarrier(car);
    const Ref<SceneObject> mark = controller->wheelEffect->Object()->Child(0);
    car->Direction(350);
    // 330 is 30 degrees to the left of straight ahead.
    EXPECT_NEAR(car->carObject->At("FrontLeft")->LocalEulerAngles().y, 330, 0.1f);
    EXPECT_FALSE(mark->IsActive());
    car->carInfo->SetCurrentSpeed(100);
    // Asking for 100 yields `maxSpeed`, so the turns that follow are made at full speed.
    EXPECT_EQ(car->carInfo->CurrentSpeed(), car->carInfo->maxSpeed);
    car->Direction(350);
    // From 350 to 90 is a change of 100 degrees at once, sharp enough for marks. They are gone 1.1
    // seconds later.
    car->Direction(90);
    EXPECT_TRUE(mark->IsActive());
    Wait(1.1f);
    EXPECT_FALSE(mark->IsActive());
}

TEST_F(StreetLifeTest, APedestrianWalksToAndFro) {
    const Ref<PedestriansMoveCom> walker = Stroller()->pedestriansMove;
    std::vector<int> points{walker->moveIndex};
    session->RunUntil(
        [&] {
            // Only changes are noted, so the list shows the order of the points however long each
            // leg takes.
            if (walker->moveIndex != points.back()) points.push_back(walker->moveIndex);
            return points.size() == 5;
        },
        10);
    // The walker turns round at both ends, 2 and 0, and does not jump from the last point to the
    // first.
    EXPECT_EQ(points, (std::vector{1, 2, 1, 0, 1}));
}

TEST_F(StreetLifeTest, APedestrianFleesFromNearViolenceReturnsAndCanDie) {
    const Ref<PedestrianEntity> pedestrian = Stroller();
    Wait(0.3f);
    const Vec3 start = pedestrian->Object()->Position();
    // The two events lie just outside and just inside a radius of 20. The first must leave the
    // pedestrian strolling.
    EventCenter::Broadcast(MyEventType::OccurViolenceEvent, start - Vec3(20.1f, 0, 0));
    EXPECT_EQ(pedestrian->FsmStateType(), "StrollState");
    EventCenter::Broadcast(MyEventType::OccurViolenceEvent, start - Vec3(19.9f, 0, 0));
    Wait(1);
    EXPECT_EQ(pedestrian->FsmStateType(), "FleeState");
    // The violence was on the side of smaller x, so fleeing means a larger x.
    EXPECT_GT(pedestrian->Object()->Position().x, start.x + 12);
    Wait(1.5f);
    EXPECT_EQ(pedestrian->FsmStateType(), "StrollState");

    Hit(pedestrian->Object(), 1000);
    EXPECT_EQ(pedestrian->FsmStateType(), "Death");
    Wait(3);
    // The reference turns false because the object has been destroyed, not just hidden.
    EXPECT_FALSE(pedestrian);
}

TEST_F(StreetLifeTest, TheRobbedPedestrianRunsFromTheHeroAndVanishes) {
    const Ref<SceneObject> victim = Place("RobbedPedestrian", 10, 0);
    EXPECT_FALSE(victim->IsActive());
    // Started through the game manager's reference, so placing the victim must have registered it
    // there, although it is inactive.
    GameManager::Instance()->robPedstrian->StartRun();
    Wait(1);
    EXPECT_TRUE(victim->IsActive());
    Wait(4);
    EXPECT_FALSE(victim->IsActive());
    // The victim is only deactivated, so its position can still be read: it has run about 50 from
    // x 10.
    EXPECT_NEAR(victim->Position().x, 60, 2);
}

}  // namespace
}  // namespace game::testing
