/*
 * Checks the things in a street that hurt, block, move or hide the hero. Each test places one,
 * waits to either side of the moment when something should happen, and compares the hero's lost
 * health or the state of the thing. One ordinary hit costs 8 percent, so 8, 16 and 24 stand for
 * one, two and three hits. Several tests pause the game to see which clocks stop.
 */
#include "actors/camera/camera_entity.h"
#include "actors/city/street_fixture.h"
#include "actors/traps/you_tong_entity.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"

namespace game::testing {
namespace {

using TrapTest = StreetFixture;

TEST_F(TrapTest, AFireHurtsAtOnceThenEverySecondButNotInAPause) {
    Place("FireGrate", 0, 0);
    Wait(0.5f);
    EXPECT_EQ(PercentLost(), 8);
    Pause(true);
    Wait(3);
    Pause(false);
    Wait(0.3f);
    // Only 0.8 seconds count so far, as the 3 of the pause are left out. The next 0.4 complete the
    // second, and the fire hurts again.
    EXPECT_EQ(PercentLost(), 8);
    Wait(0.4f);
    EXPECT_EQ(PercentLost(), 16);

    MoveHero(12, 0);
    Wait(0.1f);
    MoveHero(0, 0);
    Wait(0.1f);
    // Stepping out and back in hurts at once, well before another second is over.
    EXPECT_EQ(PercentLost(), 24);
}

TEST_F(TrapTest, SpikesHurtOnceEachTimeTheyRise) {
    Place("Spikes", 0, 0);
    Wait(2.7f);
    EXPECT_EQ(PercentLost(), 0);
    Wait(3.8f);
    // The hero has stood there for 6.5 seconds and was hurt once, so raised spikes do not go on
    // hurting. The next rise comes before 7.1.
    EXPECT_EQ(PercentLost(), 8);
    Wait(0.6f);
    EXPECT_EQ(PercentLost(), 16);
}

TEST_F(TrapTest, ALaserIsOnForOneCycleThenOffForTwo) {
    Place("Laser", 10, 0, "with: {cycle: 3}");
    // With a cycle of 3 the laser is on until 3, off until 9 and then on again. The hero steps in
    // at 3.5, is unhurt at 8.8 and hurt by 9.5.
    Wait(3.5f);
    MoveHero(10, 3);
    Wait(5.3f);
    EXPECT_EQ(PercentLost(), 0);
    Wait(0.7f);
    EXPECT_EQ(PercentLost(), 8);
}

TEST_F(TrapTest, BarrelsAlternateHurtOnceAndEndAtAWall) {
    Place("BarrelChute", 20, 0, "rotation: [0, 270, 0]\nwith: {interval: 4, skew: 4}");
    Wait(4.4f);
    const Ref<SceneObject> barrel = Scenes::FindComponent<YouTongAttackEntity>()->Object();
    // The chute faces 270 and the skew is 4, so the first barrel leaves at 266 and the next at
    // 274.
    EXPECT_NEAR(barrel->EulerAngles().y, 266, 0.1f);

    Pause(true);
    const Vec3 paused = barrel->Position();
    Wait(1);
    EXPECT_EQ(barrel->Position(), paused);
    Pause(false);

    Wait(2.5f);
    EXPECT_EQ(PercentLost(), 8);
    EXPECT_GT(Length(Hero()->Object()->Position()), 0.5f);
    EXPECT_FALSE(barrel->IsActive());
    Wait(1.2f);
    // The same object is active again: the second barrel is the first one, used anew.
    EXPECT_TRUE(barrel->IsActive());
    EXPECT_NEAR(barrel->EulerAngles().y, 274, 0.1f);
}

TEST_F(TrapTest, ADrumExplodesOnlyOnce) {
    const Ref<SceneObject> drum = Place("OilDrum", 6, 0, "with: {atk: 110}");
    Wait(0.1f);
    Hit(drum, 1);
    Wait(1);
    // A second hit must not restart the fuse. The drum is whole 2.9 seconds after the first hit
    // and has exploded by 3.1.
    Hit(drum, 1);
    Wait(1.9f);
    EXPECT_EQ(PercentLost(), 0);
    Wait(0.2f);
    const int lost = PercentLost();
    EXPECT_GT(lost, 10);
    EXPECT_FALSE(drum->At("ModelsObject")->IsActive());
    const auto colliders = drum->GetComponents<Collider>();
    ASSERT_FALSE(colliders.empty());
    for (const Ref<Collider>& collider : colliders) EXPECT_FALSE(collider->IsEnabled()) << "it stops nothing now";
    Wait(7);
    EXPECT_EQ(PercentLost(), lost);
    EXPECT_FALSE(drum->At("Effect/Fuse")->IsActive());
}

TEST_F(TrapTest, ADrumWaitsOutAPause) {
    const Ref<SceneObject> drum = Place("OilDrum", 6, 0, "with: {atk: 110}");
    Wait(0.1f);
    Hit(drum, 1);
    Pause(true);
    Wait(4);
    EXPECT_EQ(PercentLost(), 0);
    Pause(false);
    // The fuse runs on during the pause and only the explosion is held back: a tenth of a second
    // is enough for it now.
    Wait(0.1f);
    EXPECT_GT(PercentLost(), 10);
}

TEST_F(TrapTest, TheHeroShootsThroughBoxesAtAnEnemyBehindThem) {
    const Ref<SceneObject> boxes = Place("Breakable", 10, 0);
    Wait(0.1f);
    Hero()->playerInfo->sightRange = 35;
    Wait(1);
    // With only the boxes in sight the hero leaves them alone for a whole second, so the later
    // shots are meant for the enemy.
    ASSERT_TRUE(boxes);
    const Ref<BaseBossEntity> enemy = AddEnemy("Gunman", 22);
    enemy->SetIsActivate(true);
    GameManager::Instance()->allBossList.push_back(enemy);
    Wait(2);
    EXPECT_FALSE(boxes);
}

TEST_F(TrapTest, APillarSinksAndRises) {
    const Ref<SceneObject> shaft = Place("Pillar", 10, 0)->At("Shaft");
    // The waits add up to 1, 2.5, 3.8 and 4.8 seconds: down, up, still up, down again.
    for (const auto& [seconds, y] : {std::pair{1.f, -10.f}, {1.5f, 0.f}, {1.3f, 0.f}, {1.f, -10.f}}) {
        Wait(seconds);
        EXPECT_FLOAT_EQ(shaft->LocalPosition().y, y);
    }
}

TEST_F(TrapTest, ASwitchOpensItsGateAfterAWholeSecond) {
    Place("LaserGate", 12, -15);
    const Ref<SceneObject> other = Place("LaserGate", 40, -15, "with: {group: 2}");
    Place("Switch", 0, 8);
    SceneObject::Create("Wiring")->AddComponent("FubenInitManager");
    // Returns how far the hero gets from x 5 in 0.7 seconds. It also takes him off the switch,
    // which ends a visit.
    const auto walkOn = [this] {
        MoveHero(5, 0);
        Do("stick 0 1\nwait 0.7\nstick 0 0");
        return Hero()->Object()->Position().x;
    };
    // Two visits of 0.8 seconds make more than one second together, yet the gate stays shut: the
    // time has to be spent in one visit.
    for (int visit = 0; visit < 2; ++visit) {
        MoveHero(0, 8);
        Wait(0.8f);
        EXPECT_LT(walkOn(), 12);
    }

    MoveHero(0, 8);
    Wait(1.3f);
    // The hero's camera is switched off while the gate opens, and on again a second later.
    EXPECT_FALSE(GameManager::Instance()->cameraEntity->IsEnabled());
    Wait(1);
    EXPECT_TRUE(GameManager::Instance()->cameraEntity->IsEnabled());
    EXPECT_GT(walkOn(), 14);
    // The other gate belongs to group 2, so its beam must keep its full size.
    EXPECT_EQ(other->At("Near/Beam")->LocalScale(), Vec3(1));
}

TEST_F(TrapTest, SceneryFadesOnlyWhileItHidesTheHero) {
    const Ref<Renderer> kiosk = Place("EateryKiosk", -5, 0, "rotation: [0, 270, 0]")->GetComponent<Renderer>();
    // Taken before any time runs, while the kiosk still has its own material. Fading swaps in
    // another, and afterwards the very same one must be back.
    const Shared<Material> own = kiosk->SharedMaterial();
    Wait(0.3f);
    EXPECT_NE(kiosk->SharedMaterial(), own);
    MoveHero(18, 0);
    Wait(0.6f);
    EXPECT_EQ(kiosk->SharedMaterial(), own);
}

TEST_F(TrapTest, APadTeleportsAndIsSpentUntilItHasBeenVisitedAgain) {
    Place("TeleportPad", 10, 0, "with: {to: [-8, 0, 0]}");
    Wait(0.1f);
    const auto stand = [this](float x, float seconds) {
        MoveHero(x, 0);
        // `MoveHero` only sets the position, so the move is broadcast as well.
        EventCenter::Broadcast(MyEventType::PlayerMove, Vec3(x, 0, 0));
        Wait(seconds);
        // Read before the hero is put back at 0, which ends the visit and starts the next one from
        // off the pad.
        const Vec3 end = Hero()->Object()->Position();
        MoveHero(0, 0);
        EventCenter::Broadcast(MyEventType::PlayerMove, Vec3(0));
        return RoundToInt(end.x);
    };
    // One second is too short, and two such visits do not add up. Two seconds teleport the hero to
    // -8, the next visit finds the pad spent, and the one after that works again.
    EXPECT_EQ(stand(10, 1), 10);
    EXPECT_EQ(stand(10, 1), 10);
    EXPECT_EQ(stand(10, 2), -8);
    EXPECT_EQ(stand(10, 2), 10);
    EXPECT_EQ(stand(10, 2), -8);
}

}  // namespace
}  // namespace game::testing
