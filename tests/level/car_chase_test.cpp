/*
 * Plays the driving levels through the level session: commands start a level and steer, then the
 * tests read or change the live hero, boss and road between frames. They cover entering and
 * leaving the car, the time limit, pooling and pausing, ramming and pushing the boss, the
 * obstacles and the repeated shift of the road back towards its start. Most tests begin with
 * Drive, which keeps the stick forward and locks the hero's health, so that damage cannot end the
 * level early.
 */
#include "actors/camera/camera_entity.h"
#include "actors/cars/base_car_boss_entity.h"
#include "actors/cars/boss_car_avoidance.h"
#include "actors/cars/boss_car_lenzs_law.h"
#include "actors/cars/car_data_processing.h"
#include "actors/cars/obstacle_enitity.h"
#include "actors/enemies/boss_entity_factory.h"
#include "combat/buffs/buff_able.h"
#include "combat/damage/damage_manager.h"
#include "combat/skills/skill_able.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/scenes.h"
#include "level/level_fixture.h"
#include "level/map/map_runway_load.h"
#include "level/tasks/kill_info.h"
#include "playerdata/settings/game_settings_mangaer.h"

namespace game::testing {
namespace {

// Driving levels. The first test depends on the levels just before and after kRace being played on
// foot.
constexpr int kRace = 8;
constexpr int kBossCar = 17;

class CarChaseTest : public LevelFixture {
protected:
    static CarDataProcessing& Car() { return *Level().playerEntity->carDataProcessing; }
    static Vec3 Place() { return Level().playerEntity->Object()->Position(); }
    static MapRunwayLoad& Runway() { return *Level().mapRunwayLoad; }
    // Looks the boss up on each call and needs a level that has one; the cast expects a car boss.
    static BaseCarBossEntity& Boss() { return *Level().allBossList.at(0).As<BaseCarBossEntity>(); }

    /// Straight down the middle lane, with a hero that cannot be hurt.
    void Drive(int level, float seconds) {
        Do(Format("start 1 {0} 0\nwait 0.1\nstick 0 1", level));
        Hero().isLockHp = true;
        session->RunSeconds(seconds);
    }

    /// The first obstacle of that kind from now on, moved in front of the hero and run over.
    Ref<ObstacleEnitity> RunOver(const std::string& key) {
        Ref<ObstacleEnitity> found;
        session->RunUntil(
            [&] {
                for (const auto& each : Runway().obsObjects) {
                    // Obstacles nearer than 250 are passed over, so the one chosen has not been
                    // reached by the car yet.
                    const bool isFar = each->Object()->Position().z > Place().z + 250;
                    if (isFar && each->obstacleInfo.obstacleKey == key) found = each;
                }
                return static_cast<bool>(found);
            },
            10);
        // Clears any boost left from before, so a later reading of speedAdd belongs to this
        // obstacle.
        Car().speedAdd = 0;
        found->Object()->SetPosition(WithY(Place(), 0) + Vec3(0, 0, 8));
        session->RunFrames(4);
        return found;
    }
};

TEST_F(CarChaseTest, TheRunGoesOnFromFootToARaceAndBackOnFoot) {
    Do(Format("start 1 {0} 0\nwait 1", kRace - 1));
    const Ref<PlayerEntity> hero = Level().playerEntity;
    hero->buffAble->AddBuff("CritUp");
    Hero().SetHp(321);
    WinAndGoOn();
    // Changing to the car keeps the same hero object with its health and buffs; what changes is
    // that its character controller is switched off.
    ASSERT_EQ(Level().playerEntity, hero);
    EXPECT_EQ(Hero().Hp(), 321);
    EXPECT_FALSE(hero->characterController->IsEnabled());

    // The autoplay has to survive the race for the test to reach the next level.
    Hero().isLockHp = true;
    ASSERT_EQ(Do("autoplay level").Get("result").Dump(), "\"won\"");
    EXPECT_EQ(Levels().level, kRace + 1);
    EXPECT_FALSE(hero->carDataProcessing);
    EXPECT_TRUE(hero->buffAble->HasBuff("CritUp"));
    Do("stick 0 1\nwait 0.5");
    EXPECT_NEAR(Place().x, 10, 2);
    // The distance driven along z is not carried over into the level on foot.
    EXPECT_NEAR(Place().z, 0, 1);
}

TEST_F(CarChaseTest, AHintShowsUntilTheCarSetsOff) {
    const auto isHinted = [this] { return HasText(Do("look").At("texts").Dump(), "Drag to drive!"); };
    Do(Format("start 1 {0} 0\nwait 1", kRace));
    EXPECT_TRUE(isHinted());
    Do("stick 0 1\nwait 0.3\nstick 0 0\nwait 0.3\nstick 0 1\nwait 0.3");
    EXPECT_FALSE(isHinted());
}

TEST_F(CarChaseTest, LeavingTheCarEndsItsBoosts) {
    Drive(kRace, 3);
    // Taken before the level ends, because the hero's own reference is cleared on leaving the car.
    const Ref<CarDataProcessing> car = Level().playerEntity->carDataProcessing;
    Level().playerEntity->buffAble->AddBuff("CarNitro");
    WinAndGoOn();
    EXPECT_FALSE(Level().playerEntity->buffAble->HasBuff("CarNitro"));
    EXPECT_EQ(car->speedAdd, 0);
}

TEST_F(CarChaseTest, RunningOutOfTimeEndsTheRunWithoutARevive) {
    Do(Format("start 1 {0} 0\nwait 49", kRace));
    EXPECT_GT(Hero().Hp(), 0);
    // The hero is alive after 49 seconds and its health is not locked, so the game over window
    // within the next 8 is put down to the clock. The boss must then stand still as well.
    Do("until GameOverWindow 8");
    EXPECT_EQ(Boss().FsmStateType(), BossStateType::UnActiveState);
    EXPECT_EQ(Boss().carMoveAble->speed, 0);
}

TEST_F(CarChaseTest, TheBossCarCanBeShotDown) {
    Drive(kBossCar, 0);
    EXPECT_EQ(Do("autoplay level").Get("result").Dump(), "\"won\"");
    EXPECT_EQ(Levels().level, kBossCar + 1);
}

TEST_F(CarChaseTest, ABossCarThatComesBackFromThePoolRacesAndFightsAgain) {
    Drive(kBossCar, 3);
    const auto bringIn = [this] {
        const auto place = MakeShared<KillObject>();
        place->position = WithY(Place(), 0) + Vec3(-13, 0, 40);
        Ref<BaseBossEntity> car;
        // The callback writes to the local `car`, so it has to run within the five frames below,
        // before this lambda returns.
        BossEntityFactory::CreateBossEntity(Boss().bossObjectName, {.KillObject = place},
                                            [&](Ref<BaseBossEntity> made) { car = made; });
        session->RunFrames(5);
        car->SetIsActivate(true);
        return car;
    };
    const Ref<BaseBossEntity> first = bringIn();
    DamageManager::TransmitDamage(Level().playerEntity, first, {.damage = 1e6f});
    // Waits until the destroyed car's object is switched off, since only then can the pool hand it
    // out again.
    ASSERT_TRUE(session->RunUntil([&] { return !first->Object()->IsActive(); }, 10));

    // Equality proves reuse: the second request gives back the very object that was destroyed. It
    // must reach a skill again, so its death may not linger in its states.
    ASSERT_EQ(bringIn(), first);
    EXPECT_TRUE(session->RunUntil([&] { return first->FsmStateType() == BossStateType::SkillState; }, 8));
    EXPECT_NEAR(first->Object()->Position().z, Place().z, 150);
}

TEST_F(CarChaseTest, BothCarsStandStillInAPause) {
    Drive(kBossCar, 3);
    GameSettingsMangaer::Instance().SetPause(true);
    // Gives movement already under way a few frames to end before the places are noted, as they
    // are compared exactly.
    session->RunFrames(4);
    const std::pair before(Place().z, Boss().Object()->Position().z);
    session->RunSeconds(1);
    EXPECT_EQ(std::pair(Place().z, Boss().Object()->Position().z), before);

    GameSettingsMangaer::Instance().SetPause(false);
    session->RunSeconds(0.5f);
    // More than 30 units in half a second shows that the car resumes at racing speed.
    EXPECT_GT(Place().z, before.first + 30);
}

TEST_F(CarChaseTest, RammingFromBehindHurtsTheBossAndHalvesTheSpeed) {
    Drive(kBossCar, 2.5f);
    // With both components off, the direction cleared and a fixed speed of 60, the boss does not
    // evade and the hero closes the gap of 20 from behind.
    Boss().carLenzs->SetEnabled(false);
    Boss().carAvoidance->SetEnabled(false);
    Boss().carMoveAble->UpdateDirection({});
    Boss().carMoveAble->speed = 60;
    Boss().Object()->SetPosition(Place() + Vec3(0, 0, 20));
    // A critical hit would push the damage out of the expected 90 to 110.
    Hero().SetCriticalChance(0);
    const float health = Boss().baseInfo->Hp();
    const float speed = Car().speed;

    ASSERT_TRUE(session->RunUntil([&] { return Boss().baseInfo->Hp() < health; }, 1));
    EXPECT_NEAR(health - Boss().baseInfo->Hp(), 100, 10);
    // The tolerance leaves room for speed regained between the hit and this reading.
    EXPECT_NEAR(Car().speed, speed / 2, 3);
}

TEST_F(CarChaseTest, AHitFromTheHeroPushesTheBossCarAway) {
    Drive(kBossCar, 2.5f);
    const auto pushFrom = [](Ref<BaseEntity> dealer, float z) {
        // Reset before each hit, so the value returned comes from that hit alone.
        Boss().carMoveAble->speedAdd = 0;
        DamageManager::TransmitDamage(dealer, Level().allBossList.at(0),
                                      {.damage = 1, .hitFromPosition = Boss().Object()->Position() + Vec3(-9, 0, z)});
        return Boss().carMoveAble->speedAdd;
    };
    // A hit without a dealer does not push. From the hero, a hit from behind speeds the boss up,
    // one from ahead slows it, and since both come from the left it swerves to the right.
    EXPECT_EQ(pushFrom(nullptr, -9), 0);
    EXPECT_GT(pushFrom(Level().playerEntity, -9), 0);
    EXPECT_LT(pushFrom(Level().playerEntity, 9), 0);
    EXPECT_GT(Boss().carMoveAble->direction.x, 0.5f);
    // Avoidance is suspended during the push, and is back within 0.3 seconds.
    EXPECT_FALSE(Boss().carAvoidance->IsEnabled());
    session->RunSeconds(0.3f);
    EXPECT_TRUE(Boss().carAvoidance->IsEnabled());
}

TEST_F(CarChaseTest, TheRoadHasNoEndAndTheBossFightsAgainAfterTheShift) {
    Drive(kBossCar, 1);
    Boss().baseInfo->isLockHp = true;
    int shifts = 0;
    int castsAfterShift = 0;
    for (int turn = 0; turn < 800; ++turn) {
        const float lastZ = Place().z;
        session->RunSeconds(0.1f);
        // No car drives back 4000 units in a tenth of a second, so such a drop in z marks one
        // shift of the world.
        shifts += Place().z < lastZ - 4000;
        ASSERT_NEAR(Place().y, 0, 0.5);
        // Boss and camera must move in the same shift as the hero, or these distances would jump
        // by thousands.
        ASSERT_LT(Distance(Boss().Object()->Position(), Place()), 200);
        ASSERT_LT(Distance(Level().cameraEntity->Object()->Position(), Place()), 150);
        ASSERT_LE(Count(Runway().obsObjects), 10);
        ASSERT_EQ(Count(Runway().mapInfos), 7);
        const bool isCasting = Boss().FsmStateType() == BossStateType::SkillState;
        // No skill may be running this close to the end of the road, where the shift takes place.
        ASSERT_FALSE(isCasting && Boss().Object()->Position().z > 3900);
        // Counts casts after the second shift, so the boss has to recover from more than one.
        castsAfterShift += isCasting && shifts == 2;
    }
    EXPECT_EQ(shifts, 2);
    EXPECT_GT(castsAfterShift, 0);
    EXPECT_FALSE(Runway().obsObjects.empty()) << "the schedule has not begun again";
    EXPECT_LT(Scenes::Find("GameMap")->ChildCount(), 45) << "pieces or obstacles are not reused";
}

TEST_F(CarChaseTest, ObstaclesShatterBoostAndGiveEnergy) {
    Drive(kBossCar, 2);
    const auto crate = RunOver("Crate");
    // A crate vanishes when hit, a boost pad stays on the road and adds speed, and a nitro
    // vanishes and gives at least 20 energy.
    EXPECT_TRUE(crate->isCollide);
    EXPECT_FALSE(crate->Object()->IsActive());

    EXPECT_TRUE(RunOver("Boost")->Object()->IsActive());
    EXPECT_GT(Car().speedAdd, 20);

    const float energy = Data().levelEphemeral->AssaultEnergy();
    EXPECT_FALSE(RunOver("Nitro")->Object()->IsActive());
    EXPECT_GE(Data().levelEphemeral->AssaultEnergy(), energy + 20);
}

}  // namespace
}  // namespace game::testing
