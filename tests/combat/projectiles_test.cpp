/*
 * Launches pooled projectiles from templates written inside the tests and checks flight, contact,
 * bounces, jumps, landings and release. A test fills in a handle, launches it under a template
 * name and runs time; the flight reports through the handle's callbacks into the fixture's hit
 * list and completion counter. Objects go back to a pool and are used again, so several tests
 * launch twice to show that an ended flight has no hold over the next one. Effects are checked by
 * counting live ones by name.
 */
#include "combat/effects/effect_manager.h"
#include "combat/projectiles/fire_context.h"
#include "combat/projectiles/flying_interpolation_object.h"
#include "combat/projectiles/flying_object_manager.h"
#include "combat/projectiles/flying_wavy_line_object.h"
#include "combat/skills/skill_context.h"
#include "foundation/events/event_center.h"
#include "foundation/pools/object_pool.h"
#include "level/control/game_manager.h"
#include "support/arena_fixture.h"

namespace game::testing {
namespace {

using Objects = std::vector<Ref<SceneObject>>;

class Projectiles : public ArenaFixture {
protected:
    Projectiles() {
        DefinePooled("Spark", "{}");
        DefinePooled("Mark", "{}");
        Define("Shot", "FlyingStraightLineObject", "CollidierRange: 1, hitEffect: {Name: Spark, Duration: 60}");
    }

    void Define(const std::string& name, const std::string& flight, const std::string& fields) {
        // The `fields` text lands between braces, so callers pass a bare list, and an empty string
        // leaves the defaults. The child node is there for the weaving flight, which refuses to
        // launch without it.
        DefinePooled(name, "{components: {" + flight + ": {" + fields + "}}, children: [{name: tuowei1}]}");
    }

    /// From above the origin along +z, or to a point 20 ahead. What it hits goes into `hits`.
    Shared<FlyHandle> Aimed(float speed = 100) {
        const auto handle = MakeShared<FlyHandle>();
        handle->StartPosition = {0, 4, 0};
        handle->EndPosition = {0, 0, 20};
        handle->Dirction = kForward;
        handle->Speed = speed;
        handle->MaxDuration = 5;
        // A flight that ends without touching anything can report a null object, so `hits` may
        // hold nullptr. Tests that want contacts alone switch isHitOnComplete off.
        handle->OnHit = [this](Ref<FlyingObject>, Ref<SceneObject> hit, int) { hits.push_back(hit); };
        handle->OnComplete += [this](Ref<FlyingObject>) { ++completions; };
        return handle;
    }

    static Ref<SceneObject> Launch(const Shared<FlyHandle>& handle, const std::string& name = "Shot") {
        return FlyingObjectManager::FlyObject(name, handle);
    }
    // The pause is announced as an event, so what is already in the air has to react to it.
    static void Pause(bool paused) { EventCenter::Broadcast(MyEventType::GamePause, paused); }
    Ref<SceneObject> Enemy(float x, float z) { return AddEnemy({x, 0, z})->Object(); }

    /// A bomb that lands after half a second and then deals three times its caster's attack within 6 units.
    Shared<FlyHandle> BombFrom(Ref<BaseEntity> caster, const std::string& more = {}) {
        // The text in `more` follows a trailing comma, so extra fields can be added without
        // touching the rest. The effect's offset of 10 along x moves the blast away from the
        // landing point, which shows where damage is centred.
        Define("Bomb", "FlyingInterpolationObject",
               "delayComplete: 0.5, delayCompleteEffAtk: true, delayCompleteEffAtkRange: 6, AtkP: 3, "
               "hitTargetTags: [Player], warningEffectInfo: {Name: Mark}, delayCompleteEffectInfo: "
               "{Name: Spark, Duration: 60, PositionRelativeType: SelfPosition, Position: [10, 0, 0]}, " +
                   more);
        // For this kind of flight the speed value is a duration in seconds: 1 lands after one
        // second, and the delay of 0.5 puts the blast at 1.5 s.
        const auto handle = Aimed(1);
        handle->skillContext = MakeShared<SkillContext>();
        handle->skillContext->self = caster;
        return handle;
    }

    Objects hits;
    int completions = 0;
};

TEST_F(Projectiles, AHitEndsTheFlightOnceAndFreesItsHandle) {
    const auto shooter = AddPlayer();
    const auto enemy = Enemy(0, 20);
    auto handle = Aimed();
    // The shooter stands at the launch point. Naming it as parent keeps it out of the hits, so the
    // enemy is the one entry.
    handle->Parent = shooter->Object();
    // This callback holds a shared pointer to the handle that owns it. Unless the callbacks are
    // dropped after the flight, that cycle would keep the handle alive for good.
    handle->OnComplete += [handle](Ref<FlyingObject>) {};
    const auto shot = Launch(handle);
    RunSeconds(1);
    // The flight ended at about 0.2 s (20 units at 100 a second). Completing it by hand now must
    // not count a second time.
    handle->CompleteFly();

    EXPECT_EQ(hits, Objects{enemy});
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(shot->IsActive());
    // The exchange gives up the test's own pointer, and the temporary dies at the end of the
    // statement, leaving just the weak reference. It is read after the relaunch, so release is
    // promised by then, not earlier.
    const Ref<FlyHandle> weak = *std::exchange(handle, nullptr);
    EXPECT_EQ(Launch(Aimed()), shot);
    EXPECT_FALSE(weak);
}

TEST_F(Projectiles, AMissCountsAsAHitOnNothingAndMayWaitForItsLauncher) {
    const auto handle = Aimed(0);
    handle->MaxDuration = 0.2f;
    // Without automatic recovery the object stays active after its flight has ended, until Recover
    // is called.
    handle->onCompleteAutoRecovery = false;
    const auto shot = Launch(handle);
    RunSeconds(0.3f);
    // With speed 0 the shot runs out its 0.2 s in place, and that end is reported as one hit on
    // null.
    EXPECT_EQ(hits, Objects{nullptr});
    EXPECT_TRUE(shot->IsActive());

    handle->Recover(true);
    EXPECT_FALSE(shot->IsActive());
    EXPECT_TRUE(FlyingObjectManager::AllHandles().empty());
}

TEST_F(Projectiles, AnOldHandleCannotTouchTheNextLaunchOfItsObject) {
    const auto first = Aimed();
    const auto shot = Launch(first);
    first->Recover(false);
    ASSERT_EQ(Launch(Aimed()), shot);
    // The handle has been recovered and its object now flies for another launch. Acting on the old
    // handle must leave the new flight alone, which covers 100 * 0.5 = 50 units.
    first->CompleteFly();
    RunSeconds(0.5f);
    EXPECT_NEAR(shot->Position().z, 50, 4);
    EXPECT_TRUE(hits.empty());
}

TEST_F(Projectiles, ContactIsAtHeightFourAndPrefersActors) {
    // The wall is centred at z 1.5 and 2 deep, so its near face is at 0.5, inside the contact
    // radius of 1. The enemy is in reach as well and has to win.
    AddWall({0, 0, 1.5f}, 10, 2);
    const auto enemy = Enemy(1.5f, 0);
    const auto handle = Aimed();
    handle->StartPosition.y = 30;
    Launch(handle);
    // No time has run: contact is already tested during the launch. It is tested at height 4,
    // since the shot itself starts at 30.
    EXPECT_EQ(hits, Objects{enemy});
}

TEST_F(Projectiles, TagsChooseWhatIsHitAndAPiercingShotHitsEachOnce) {
    // Player is both wanted and ignored, and ignoring wins, so the hero at z 10 is passed over.
    Define("Picky", "FlyingStraightLineObject",
           "CollidierRange: 6, hitTargetTags: [Boss, Player], "
           "ignoreHitTagList: [Player]");
    AddPlayer({0, 0, 10});
    const Objects enemies{Enemy(0, 20), Enemy(0, 40)};
    const auto handle = Aimed();
    // The shot flies on after a hit. With a radius of 6 it overlaps an enemy over several frames,
    // yet that enemy is listed once.
    handle->isCompleteOnHit = false;
    Launch(handle, "Picky");
    RunSeconds(1);
    EXPECT_EQ(hits, enemies);
}

TEST_F(Projectiles, ABoxReachesToItsSides) {
    // The first half extent is the sideways reach: 6 touches the enemy at x 6 and misses the one
    // at x 9.
    Define("Wave", "FlyingStraightLineObjectBox", "halfExtents: [6, 1, 1]");
    Enemy(9, 10);
    const auto grazed = Enemy(6, 20);
    Launch(Aimed(), "Wave");
    RunSeconds(1);
    EXPECT_EQ(hits, Objects{grazed});
}

TEST_F(Projectiles, HitEffectsOfOneShotDoNotStackAndTheGroundShowsNone) {
    const auto enemy = Enemy(0, 0);
    const auto volley = MakeShared<FireContext>();
    // The table is shared by the shots of one volley, so a later shot can tell that an effect was
    // just shown at the same place.
    volley->hitFxPosTime = MakeShared<HitFxTable>();
    const auto fire = [&] {
        const auto handle = Aimed();
        handle->fireContext = volley;
        Launch(handle);
    };
    fire();
    fire();
    EXPECT_EQ(EffectCount("Spark"), 1);
    // The two shots fired together show one effect. After 0.3 s the place is free again, so the
    // third shows a second. Sparks last 60 s, so none expires during the count.
    RunSeconds(0.3f);
    fire();
    EXPECT_EQ(EffectCount("Spark"), 2);

    // Retagged as Map, the same body still counts as the fourth hit but adds no effect.
    enemy->SetTag("Map");
    Launch(Aimed());
    EXPECT_EQ(Count(hits), 4);
    EXPECT_EQ(EffectCount("Spark"), 2);
}

TEST_F(Projectiles, ALaunchThatCannotStartLeavesNothingBehind) {
    EXPECT_THROW(Launch(Aimed(), "Unlisted"), Error);
    EXPECT_TRUE(Logged("FXShotp.txt:Unlisted"));
    // Spark is a valid template without a flying component, while Childless has the component but
    // lacks the node that it moves. Both throw, and no handle may stay registered.
    EXPECT_THROW(Launch(Aimed(), "Spark"), Error);
    DefinePooled("Childless", "components: {FlyingWavyLineObject: {}}");
    EXPECT_THROW(Launch(Aimed(), "Childless"), Error);
    EXPECT_TRUE(FlyingObjectManager::AllHandles().empty());
}

TEST_F(Projectiles, AShotBouncesEvenAtAShallowAngleAndEndsAtTheNextWall) {
    AddWall({6, 0, 0}, 2, 200);
    AddWall({-6, 0, 0}, 2, 200);
    const auto handle = Aimed();
    // Walls centred at x 6 and -6 and 2 thick have their inner faces at 5 and -5. Going 3 forward
    // for 1 sideways, the shot meets the first at z 15.
    handle->Dirction = Normalized(Vec3(1, 0, 3));
    handle->reflectCount = 1;
    const auto shot = Launch(handle);
    RunSeconds(1);
    // A bounce moves StartFlyPosition to the point of contact and mirrors the direction. The
    // single bounce is then spent, so the opposite wall ends the flight.
    EXPECT_TRUE(IsNear(handle->StartFlyPosition, {5, 4, 15}, 0.1f));
    EXPECT_TRUE(IsNear(handle->Dirction, Normalized(Vec3(-1, 0, 3))));
    EXPECT_LT(shot->Position().x, -3);
    EXPECT_EQ(completions, 1);
}

TEST_F(Projectiles, AJumpingShotGoesToTheNearestEnemyAndMayComeBack) {
    const auto jumper = [&] {
        const auto handle = Aimed();
        handle->ejectionCount = 2;
        Launch(handle);
        RunSeconds(1);
        // Hands over this launch's hits and empties the list, so the next launch starts from
        // nothing.
        return std::exchange(hits, {});
    };
    const auto first = Enemy(0, 19);
    Enemy(40, 19);
    // The second enemy is 40 away, too far for a jump, so the flight ends with its jumps unused.
    EXPECT_EQ(jumper(), Objects{first});
    const auto second = Enemy(12, 19);
    // With a neighbour 12 away, both jumps are spent: there and back to the first, which may be
    // hit again.
    EXPECT_EQ(jumper(), (Objects{first, second, first}));
    const auto nearer = Enemy(-7, 19);
    // At 7 units the new enemy beats the one at 12.
    EXPECT_EQ(jumper().at(1), nearer);
    EXPECT_EQ(completions, 3);
}

TEST_F(Projectiles, BulletsOfOneVolleyJumpToDifferentEnemies) {
    Enemy(0, 20);
    const auto left = Enemy(-8, 20);
    const auto right = Enemy(12, 20);
    const auto volley = MakeShared<FireContext>();
    // This list, shared by the volley, records enemies already jumped to. Without it both bullets
    // would choose the left one, at 8 units rather than 12. It is gone once both flights are over.
    volley->ejectioneds.emplace();
    for (int i = 0; i < 2; ++i) {
        const auto handle = Aimed();
        handle->ejectionCount = 1;
        handle->fireContext = volley;
        volley->AddHandle(*handle);
        Launch(handle);
    }
    RunSeconds(1);
    EXPECT_TRUE(Contains(hits, left) && Contains(hits, right));
    EXPECT_FALSE(volley->ejectioneds);
}

TEST_F(Projectiles, AStraightBoomerangTurnsInTimeOrAtAWallAndIsCaught) {
    Define("Disc", "FlyingStraightLineBoomerangObject",
           "CollidierRange: 1, maxFlyDuration: 0.5, backPositionOffset: [0, 4, 0]");
    const auto thrower = AddPlayer()->Object();
    const auto enemy = Enemy(0, 15);
    const auto turningPoint = [&] {
        const auto handle = Aimed();
        handle->Parent = thrower;
        handle->through = true;
        // Keeps the catch at the end from adding a null hit, so `hits` shows just the enemy, once
        // for each leg.
        handle->isHitOnComplete = false;
        Launch(handle, "Disc");
        RunSeconds(1.2f);
        // The disc restarts its flight where it turns, so StartFlyPosition holds the turning
        // point.
        return handle->StartFlyPosition.z;
    };
    // 0.5 s at 100 a second gives 50. With the wall, whose near face is at 29, the contact radius
    // of 1 turns the disc at about 28.
    EXPECT_NEAR(turningPoint(), 50, 4);
    EXPECT_EQ(hits, (Objects{enemy, enemy}));
    AddWall({0, 0, 30}, 10, 2);
    EXPECT_NEAR(turningPoint(), 28, 2);
    EXPECT_EQ(completions, 2);
}

TEST_F(Projectiles, AWavyShotWeavesItsChildAndBouncesWhereTheChildIs) {
    Define("Wavy", "FlyingWavyLineObject", "CollidierRange: 1");
    AddWall({0, 0, 31}, 20, 2);
    const auto handle = Aimed(50);
    handle->reflectCount = 1;
    const auto root = Launch(handle, "Wavy");
    const auto child = root->At("tuowei1");
    // The sideways offset of 1.5 applies from the launch on, before a frame has run.
    EXPECT_FLOAT_EQ(child->Position().x, 1.5f);
    RunSeconds(0.2f);
    EXPECT_NEAR(child->Position().x, -1.5f, 0.35f);
    EXPECT_NEAR(child->Position().z, 10, 1.1f);
    // The root stays at the start while the child travels, so position and contact have to be read
    // from the child.
    EXPECT_TRUE(IsNear(root->Position(), {0, 4, 0}));
    RunSeconds(0.8f);
    // After one second the child has flown 50 units: about 30 to the wall and 20 back, which is z
    // 10.
    EXPECT_NEAR(child->Position().z, 10, 4);
}

TEST_F(Projectiles, APathTakesItsTimeOrItsSpeedAndArcsUpward) {
    Define("Timed", "FlyingInterpolationObject", "interpolationType: Slerp, slerpCenterOffset: [0, -5, 0]");
    Define("Paced", "FlyingInterpolationObject", "speedType: Speed, usedFixedUpdate: true");
    Define("Car", "FlyingCarBoomInterpolationObject",
           "interpolationType: Slerp, slerpCenterOffset: [0, -15, 0], slerpYOffsetMinMax: [5, 25], "
           "slerpYOffsetDistanceMinMax: [10, 30]");
    const auto level = [&](float speed, const std::string& name) {
        const auto handle = Aimed(speed);
        handle->EndPosition.y = 4;
        return Launch(handle, name);
    };
    // Timed reads its 2 as seconds, while Paced reads 10 as units a second over 20 units. Both
    // take 2 s, so the checks at 1.9 and 2.1 s bracket the arrival.
    const Objects shots{level(2, "Timed"), level(10, "Paced"), level(2, "Car")};
    RunSeconds(1);
    // The arc's centre lies 5 below the midpoint, at y -1. Its radius is the root of 10² + 5²,
    // about 11.2, so the top is at 10.2.
    EXPECT_TRUE(IsNear(shots.at(0)->Position(), {0, 10.2f, 10}, 0.5f));
    EXPECT_TRUE(IsNear(shots.at(1)->Position(), {0, 4, 10}, 0.5f));
    EXPECT_TRUE(IsNear(shots.at(2)->Position(), shots.at(0)->Position()));
    RunSeconds(0.9f);
    EXPECT_EQ(completions, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(completions, 3);
}

TEST_F(Projectiles, ALandingHurtsAroundItsEffectInItsCastersName) {
    // The caster stands 3 units from the blast centre, well inside the radius of 6, but it lacks
    // the Player tag.
    const auto caster = AddEnemy({10, 0, 23});
    const auto hero = AddPlayer({10, 0, 20});
    Launch(BombFrom(caster), "Bomb");
    // At 1.3 s the bomb has landed and still waits, with its warning showing. By 1.7 s the blast
    // due at 1.5 has taken 3 * 10 = 30.
    RunSeconds(1.3f);
    EXPECT_EQ(EffectCount("Mark"), 1);
    EXPECT_EQ(hero->baseInfo->Hp(), 100);
    RunSeconds(0.4f);
    EXPECT_EQ(hero->baseInfo->Hp(), 70);
    EXPECT_EQ(caster->baseInfo->Hp(), 100);
    EXPECT_EQ(EffectCount("Mark"), 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(Projectiles, ABombThatHitTheHeroOnItsWayDoesNotExplode) {
    AddPlayer({0, 0, 10});
    // The bomb now also tests contact on its way and meets the hero at z 10. It flies on to its
    // end, but the earlier hit cancels the blast.
    const auto handle = BombFrom(AddEnemy({50, 0, 0}), "hitRange: 1");
    handle->isCompleteOnHit = false;
    Launch(handle, "Bomb");
    RunSeconds(2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(EffectCount("Spark"), 0);
}

TEST_F(Projectiles, ALandingIsCancelledWhenTheFlightEndsFirst) {
    const auto caster = AddEnemy({50, 0, 0});
    const auto cutShort = BombFrom(caster);
    // The limit of 1.2 s falls between landing at 1 and the blast at 1.5, so the blast is still
    // pending when the object is recovered.
    cutShort->MaxDuration = 1.2f;
    const auto bomb = Launch(cutShort, "Bomb");
    RunSeconds(1.3f);
    // The new flight lasts 3 s. If the old blast were still pending, it would go off during the
    // next second, on an object that is flying again.
    ASSERT_EQ(Launch(Aimed(3), "Bomb"), bomb);
    RunSeconds(1);
    EXPECT_TRUE(bomb->IsActive());
    EXPECT_EQ(EffectCount("Spark"), 0);
}

TEST_F(Projectiles, AnArcBoomerangHitsOnBothLegs) {
    Define("Axe", "FlyingBoomerangObject", "hitRange: 1, hitTargetTags: [Player], resetHitListByBack: true");
    const auto hero = AddPlayer({0, 0, 10})->Object();
    const auto handle = Aimed(1);
    handle->isCompleteOnHit = handle->isHitOnComplete = false;
    const auto axe = Launch(handle, "Axe");
    // Each leg takes about one second. The hit list is reset at the turn, so the hero can be hit
    // again on the way back.
    RunSeconds(2.2f);
    EXPECT_EQ(hits, (Objects{hero, hero}));
    EXPECT_TRUE(IsNear(axe->Position(), handle->StartPosition));
    EXPECT_EQ(completions, 1);
}

TEST_F(Projectiles, AMineArmsLateHurtsOnceAndLiesUntilItsTimeIsUp) {
    const auto hero = AddPlayer({0, 0, 20})->Object();
    const auto handle = Aimed(0.5f);
    handle->isCompleteOnHit = handle->isHitOnComplete = false;
    Launch(handle, "EnemyMine");
    RunSeconds(1.1f);
    EXPECT_TRUE(hits.empty());
    RunSeconds(0.3f);
    // With the memory of past hits emptied, that list cannot be what keeps the count at one. The
    // mine itself must not hurt twice.
    handle->HitedList().clear();
    RunSeconds(3);
    EXPECT_EQ(hits, Objects{hero});
    EXPECT_EQ(EffectCount("FX_shot_mine_zone"), 1);
    RunSeconds(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(EffectCount("FX_shot_mine_zone"), 0);
}

TEST_F(Projectiles, AMissileFollowsItsTargetAndStopsWhenThatIsGone) {
    const auto hero = AddPlayer({0, 0, 60})->Object();
    const auto handle = Aimed(20);
    handle->TargetTransform = hero;
    const auto missile = Launch(handle, "EnemyMissile");
    hero->SetPosition({60, 0, 0});
    RunSeconds(1);
    // One second at 20 a second towards the hero's new place gives x 20. The height stays 4,
    // although the hero is at 0.
    EXPECT_TRUE(IsNear(missile->Position(), {20, 4, 0}, 0.9f));
    EXPECT_TRUE(IsNear(missile->Forward(), kRight));
    hero->Destroy();
    RunSeconds(1);
    EXPECT_NEAR(missile->Position().x, 20, 1);
    // Having lost its target, the missile stays put until its MaxDuration of 5 s: 1 + 1 + 3.1 s
    // have then passed.
    RunSeconds(3.1f);
    EXPECT_EQ(completions, 1);
}

TEST_F(Projectiles, EveryTemplateFliesAndHoldsStillDuringAPause) {
    SceneObject::Create("Level")->AddComponent<GameManager>();
    const auto caster = AddEnemy({0, 0, -5});
    const auto hero = AddPlayer({0, 0, 20});
    const std::vector<std::pair<std::string, float>> speeds{
        {"EnemyBullet", 30},  {"EnemyOrb", 20},      {"EnemyWave", 20},      {"EnemySawBlade", 30},
        {"EnemyWavyOrb", 20}, {"EnemyMissile", 20},  {"EnemyGrenade", 1.2f}, {"EnemyTimeBomb", 1.2f},
        {"EnemyAxe", 30},     {"EnemyEruption", 40}, {"EnemyCarBomb", 1.2f}, {"EnemyMine", 1}};
    const auto launchAll = [&] {
        for (const auto& [name, speed] : speeds) {
            const auto handle = Aimed(speed);
            handle->Parent = caster->Object();
            handle->TargetTransform = hero->Object();
            Launch(handle, name);
        }
    };
    launchAll();
    RunSeconds(0.3f);
    Pause(true);
    // The second set starts during the pause, so both flights under way and flights just launched
    // have to hold still.
    launchAll();
    AddPlayer();  // Inside those that have just been launched.
    // Eight seconds exceed the MaxDuration of 5, so that clock must stop as well or the shots
    // would end here.
    RunSeconds(8);
    EXPECT_TRUE(hits.empty());
    EXPECT_EQ(completions, 0);

    Pause(false);
    RunSeconds(6);
    EXPECT_EQ(completions, 2 * Count(speeds));
    EXPECT_TRUE(FlyingObjectManager::AllHandles().empty());
    EXPECT_EQ(EffectCount("FX_shot_marker"), 0);
}

TEST_F(Projectiles, AnArrivalOnTheVergeOfAPauseWaitsForItsEnd) {
    Define("Drop", "FlyingInterpolationObject", "");
    const auto handle = Aimed(0.001f);
    Launch(handle, "Drop");
    // Steps the flight once by hand. Its duration is a thousandth of a second, so arrival is
    // already due when the pause comes.
    handle->FlyingUpdateAction()->IUpdate();
    Pause(true);
    RunSeconds(1);
    EXPECT_EQ(completions, 0);
    Pause(false);
    RunSeconds(0.1f);
    EXPECT_EQ(completions, 1);
}

TEST_F(Projectiles, ADestroyedProjectileLeavesTheListAndEndsItsEffects) {
    const auto bomb = Launch(BombFrom(AddEnemy({50, 0, 0})), "Bomb");
    RunFrames(2);
    Pause(true);
    bomb->Destroy();
    RunFrames();
    EXPECT_EQ(EffectCount("Mark"), 0);
    Launch(Aimed());
    // Destroying the pool's own object takes down what hangs below it. Handles must leave the list
    // then too, and destruction does not count as completion.
    ObjectPool::Instance().Object()->Destroy();
    RunSeconds(6);
    EXPECT_TRUE(FlyingObjectManager::AllHandles().empty());
    EXPECT_EQ(completions, 0);
}

}  // namespace
}  // namespace game::testing
