/*
 * Tries out single kinds of buff on an armed hero and an enemy, and checks what they do to
 * attributes, hits, guns, cars and effects. A buff is either defined from its kind and a few
 * fields or taken by name from the game's data. A hit, a wait, a pause or a removal then sets it
 * to work, and the test compares the outcome with a sum that can be followed by hand. Where time
 * matters, one check falls shortly before the limit and one shortly after.
 */
#include "actors/cars/car_data_processing.h"
#include "buff_fixture.h"
#include "combat/buffs/kinds/follow_up_damage.h"
#include "combat/buffs/kinds/vertigo.h"
#include "combat/effects/effect_controllers.h"
#include "combat/effects/effect_manager.h"
#include "combat/movement/ai_move_able.h"
#include "combat/skills/skill_able.h"
#include "engine/render/renderer.h"
#include "level/loading/level_manager.h"

namespace game::testing {
namespace {

using BuffKinds = BuffFixture;

// With no calculation given, the value is a share of the attribute: 0.1 of 100 attack is 10.
const std::string kTenPercentAtk = "propList: [{prop: Atk, value: 0.1}]";
// AddAtk raises damage by a factor, so +1 turns a hit of 10 into 20. The effect makes the active
// time countable.
const std::string kDoubleDamage =
    "EffectInfos: [{Name: FX_BUFF_haste}], propList: [{prop: AddAtk, calculation: AddValue, value: 1}]";

// Attributes

TEST_F(BuffKinds, OnlyAnUntimedAttackBuffLeavesItsMarkOnTheBaseValue) {
    Give(hero, "Timed", "ChangeProp", "Duration: 1, MaxRepeatCount: 2, " + kTenPercentAtk);
    hero->buffAble->AddBuff("Timed");
    // 100 + 2 stacks * 10 = 120, and nothing of it remains after the second is over.
    EXPECT_FLOAT_EQ(hero->baseInfo->Atk(), 120);
    RunSeconds(1.1f);
    EXPECT_FLOAT_EQ(hero->baseInfo->Atk(), 100);

    Give(hero, "Lasting", "ChangeProp", kTenPercentAtk);
    // A tenth alone would give 110, so an untimed attack buff changes more than its own addition.
    EXPECT_FLOAT_EQ(hero->baseInfo->Atk(), 130);
}

TEST_F(BuffKinds, HealthAndSpeedChangesReachTheEntity) {
    hero->baseInfo->SetHp(10);
    hero->buffAble->AddBuff("Heal");
    EXPECT_FLOAT_EQ(Hp(hero), 50);
    hero->buffAble->AddBuff("MaxHpUp");
    // Raising the maximum from 100 to 120 also hands out the 20 as health, 50 + 20 = 70.
    EXPECT_FLOAT_EQ(Hp(hero), 70);
    EXPECT_FLOAT_EQ(hero->baseInfo->MaxHp(), 120);

    enemy->baseInfo->SetMoveSpeed(8);
    enemy->buffAble->AddBuff("BossOnWalkSpeed");
    // The mover keeps a speed of its own, which must follow the attribute both when the buff comes
    // and when it goes.
    EXPECT_EQ(enemy->moveAble->Speed, 4);
    enemy->buffAble->RemoveBuff("BossOnWalkSpeed");
    EXPECT_EQ(enemy->moveAble->Speed, 8);
}

TEST_F(BuffKinds, LostHealthScalesTheChangeUntilTheBuffLeaves) {
    Give(hero, "Rage", "ChangePropByLostHp", "propList: [{prop: Atk, calculation: AddValue, value: 2}]");
    Hit(enemy, hero, 25);
    // 25 health lost * 2 = 50 extra attack. Healing to 90 leaves 10 lost and so 20 extra.
    EXPECT_EQ(hero->baseInfo->Atk(), 150);
    hero->baseInfo->SetHp(90);
    EXPECT_EQ(hero->baseInfo->Atk(), 120);
    hero->buffAble->RemoveBuff("Rage");
    Hit(enemy, hero, 25);
    EXPECT_EQ(hero->baseInfo->Atk(), 100);
}

TEST_F(BuffKinds, ALuckyBlowChangesAttributesForATimeOrForItself) {
    Give(hero, "Window", "ChangePropAtKTime", "activeC: 2, " + kDoubleDamage);
    EXPECT_EQ(Hit(hero, enemy, 10).damage, 20);
    RunSeconds(1.5f);
    EXPECT_EQ(Hit(hero, enemy, 10).damage, 20);
    EXPECT_EQ(EffectCount("FX_BUFF_haste"), 1);
    // 1.5 + 0.6 seconds pass the window of 2. The second blow came inside it and neither extended
    // nor doubled it.
    RunSeconds(0.6f);
    EXPECT_EQ(hero->baseInfo->AddAtk(), 0);
    EXPECT_EQ(EffectCount("FX_BUFF_haste"), 0);
    hero->buffAble->ClearAllBuff();

    // Without activeC the bonus covers just the blow that triggered it.
    Give(hero, "Once", "ChangePropAtKTime", kDoubleDamage);
    EXPECT_EQ(Hit(hero, enemy, 10).damage, 20);
    EXPECT_EQ(hero->baseInfo->AddAtk(), 0);
}

TEST_F(BuffKinds, ALuckyBlowBoostsANumberOfBlowsOrPilesUp) {
    // The elements of a braced list are evaluated from left to right, so the first number belongs
    // to the first blow.
    const auto blows = [&] { return std::vector{Hit(hero, enemy, 10).damage, Hit(hero, enemy, 10).damage}; };
    Give(hero, "Two", "ChangePropAtKTimes", "activeC: 2, " + kDoubleDamage);
    Hit(hero, enemy, 10);
    // A chance of 0 stops later blows from starting the buff again. The blow before this used one
    // of the two boosted ones, so one at 20 is left and the next deals 10.
    FieldList(*BuffManager::GetBuffInfo("Two")).Read(Json::Parse(R"({"activeP":0})"));
    EXPECT_EQ(blows(), (std::vector{20.f, 10.f}));

    Give(hero, "Pile", "ChangePropAtKTimes", kDoubleDamage);
    // Without activeC each blow adds another +1 that stays: 10 * 2, then 10 * 3.
    EXPECT_EQ(blows(), (std::vector{20.f, 30.f}));
    hero->buffAble->ClearAllBuff();
    EXPECT_EQ(hero->baseInfo->AddAtk(), 0);
}

TEST_F(BuffKinds, TheGunPassiveStacksAndResetsAfterARestThatNoPauseShortens) {
    Give(hero, "Warm", "GunAttackPassive", "propList: [{prop: Defense, calculation: AddValue, value: 1}]");
    // Waits of 2 seconds are shorter than the rest that resets the stacks, and the fourth blow
    // meets the cap of 3.
    for (const float stacks : {1, 2, 3, 3}) {
        Hit(hero, enemy, 1);
        RunSeconds(2);
        EXPECT_EQ(hero->baseInfo->Defense(), stacks);
    }
    Pause(true);
    RunSeconds(2);
    // Four seconds have passed since the last blow, but the two in the pause do not count.
    EXPECT_EQ(hero->baseInfo->Defense(), 3);

    // The run is given up in that pause, and the next begins.
    hero->Object()->Destroy();
    RunFrames();
    hero = AddHero();
    hero->buffAble->AddBuff("Warm");
    // The pause was never lifted by an event, yet it must not hold the new hero's timer: after 3.1
    // seconds the stack is gone.
    Hit(hero, enemy, 1);
    RunSeconds(3.1f);
    EXPECT_EQ(hero->baseInfo->Defense(), 0);
}

TEST_F(BuffKinds, DropBonusesAddUp) {
    for (const char* name : {"A", "B"}) Give(hero, name, "ChangeDropP", "list: [{dropType: ZuanShi, odds: 5}]");
    EXPECT_EQ(hero->playerInfo->DropEquipAddP().At(DropType::ZuanShi), 10);
    hero->buffAble->RemoveBuff("A");
    EXPECT_EQ(hero->playerInfo->DropEquipAddP().At(DropType::ZuanShi), 5);
}

// Being hit

TEST_F(BuffKinds, AShieldAbsorbsItsPoolAndLetsTheExcessThrough) {
    LevelManager::Instance().chapter = 3;
    Give(hero, "Pool", "Shield", "hieldHp: 50, chapterK: 10.4, hpP: 0.19");
    // The pool is 50 + 3 chapters * 10.4 + 0.19 * 100 health = 100.2, rounded to 100. The first
    // hit uses 30, the second the other 70, and its remaining 20 get through.
    const DamageReceiveInfo first = Hit(enemy, hero, 30), second = Hit(enemy, hero, 90);
    EXPECT_EQ((std::vector{first.damage, first.hieldDef, second.damage, second.hieldDef}),
              (std::vector<float>{0, 30, 20, 70}));
    EXPECT_EQ(Carried(hero), Names{});
}

TEST_F(BuffKinds, BlockPiecesVanishOneByOneAndBuffDamagePasses) {
    hero->buffAble->AddBuff("Block");
    RunSeconds(0.1f);
    const auto pieces =
        hero->buffAble->GetHandle("Block")->onAddFxHanlde->fxObject->GetComponent<EffectGoAciveCountController>();
    // Damage of type Buff goes through in full and costs no piece, so the loop still starts with
    // 3.
    EXPECT_EQ(DamageManager::TransmitDamage(enemy, hero, {.damage = 5, .type = DamageType::Buff}).damage, 5);
    for (const int left : {3, 2, 1}) {
        EXPECT_EQ(std::ranges::count_if(pieces->goList, [](auto piece) { return piece->IsActiveSelf(); }), left);
        EXPECT_EQ(Hit(enemy, hero, 40).damage, 0);
    }
    EXPECT_EQ(EffectCount("FX_BUFF_block3"), 0);
    EXPECT_EQ(Hit(enemy, hero, 40).damage, 40);
}

TEST_F(BuffKinds, EvasionHeedsTheTypeAndDirectionOfAHit) {
    Give(hero, "Bullets", "SimpleMiss", "p: 1, damageType: SimpleBullet");
    Give(hero, "Behind", "MissForwordAngle", "angleRange: [120, 180], anglePAdd: 1");
    const auto evaded = [&](DamageSendInfo blow) {
        blow.damage = 5;
        return DamageManager::TransmitDamage(enemy, hero, blow).missDef == 5;
    };
    EXPECT_TRUE(evaded({.type = DamageType::SimpleBullet}));
    EXPECT_FALSE(evaded({.type = DamageType::Melee}));
    // The hero faces +z, so a hit from (1, 0, -5) comes from about 169 degrees, inside the range
    // of 120 to 180. The melee blow before it came from the enemy in front and landed.
    EXPECT_TRUE(evaded({.type = DamageType::Melee, .hitFromPosition = Vec3(1, 0, -5)}));
}

TEST_F(BuffKinds, AnEvasionWindowCloses) {
    Give(hero, "Blur", "Miss", "activeC: 2, fromType: Skill, EffectInfos: [{Name: FX_BUFF_phantom}]");
    // The window opened with the add. A chance of 0 keeps it from opening again, so its end after
    // 2 seconds can be seen.
    FieldList(*BuffManager::GetBuffInfo("Blur")).Read(Json::Parse(R"({"activeP":0})"));
    const DamageSendInfo skill{.damage = 5, .fromType = DamageFromType::Skill};
    RunSeconds(1.9f);
    EXPECT_EQ(DamageManager::TransmitDamage(enemy, hero, skill).damage, 0);
    // At the same moment a hit that is not from a skill lands, so the window heeds the source.
    EXPECT_EQ(Hit(enemy, hero, 5).damage, 5);
    RunSeconds(0.2f);
    EXPECT_EQ(DamageManager::TransmitDamage(enemy, hero, skill).damage, 5);
    EXPECT_EQ(EffectCount("FX_BUFF_phantom"), 0);
}

TEST_F(BuffKinds, TheAngelRescuesOnceAndLocksHealthForThreeSeconds) {
    hero->buffAble->AddBuff("Angel");
    Hit(enemy, hero, 75);
    // 75 of 100 health are gone, so this hit would kill. Instead Angel gives way to LockHp3S, and
    // health comes to 65.
    Hit(enemy, hero, 500);
    EXPECT_EQ(Carried(hero), Names{"LockHp3S"});
    RunSeconds(2.9f);
    Hit(enemy, hero, 500);
    EXPECT_EQ(Hp(hero), 65);
    // 2.9 + 0.2 seconds pass the three of the lock, and with Angel spent the next hit is fatal.
    RunSeconds(0.2f);
    Hit(enemy, hero, 500);
    EXPECT_EQ(Hp(hero), 0);
}

TEST_F(BuffKinds, AnImmunityStripsOnlyItsCategories) {
    enemy->buffAble->AddBuff("BossImmunity");
    DamageManager::TransmitDamage(hero, enemy,
                                  {.damage = 1, .withBuffNames = {"EnemyLethal", "EnemyStun", "EnemyFrozen50"}});
    EXPECT_EQ(Carried(enemy), (Names{"BossImmunity", "EnemyFrozen50"}));
    // The hit itself still lands for 1, but the stripped EnemyLethal does not kill.
    EXPECT_EQ(Hp(enemy), 999);
}

TEST_F(BuffKinds, CarsAreBoostedAndGiveBackOnlyWhatIsLeft) {
    const auto car = hero->carDataProcessing = hero->Object()->AddComponent<CarDataProcessing>();
    car->speed = 40;
    hero->buffAble->AddBuff("BossCarOndamageAddSpeed");
    EXPECT_EQ(car->speedAdd, 0);
    hero->buffAble->AddBuff("CarNitro");
    EXPECT_EQ(car->speedAdd, 40);
    EXPECT_EQ(Hit(enemy, hero, 5).damage, 0);
    // Part of the boost of 40 is used up. Removal may take back just the 15 left, or the car would
    // end at -25.
    car->speedAdd = 15;
    hero->buffAble->RemoveBuff("CarNitro");
    EXPECT_EQ(car->speedAdd, 0);

    hero->buffAble->AddBuff("BossCarFlinch");
    Hit(enemy, hero, 5);
    EXPECT_FLOAT_EQ(car->speedAdd, 4);
}

// Hitting

TEST_F(BuffKinds, KnockBackCanBeKeptForCriticalHits) {
    Give(hero, "Shove", "Repel", "conditionType: Critical, speed: 20, duration: 0.3");
    EXPECT_FALSE(Hit(hero, enemy, 1).RepleMotion);
    hero->baseInfo->SetCriticalChance(1);
    const DamageReceiveInfo critical = Hit(hero, enemy, 1);
    // The push points from the hero to the enemy, with the buff's speed as its length.
    EXPECT_TRUE(IsNear(critical.RepleMotion.value(), {0, 0, 20}));
    EXPECT_EQ(critical.RepleDuration, 0.3f);
}

TEST_F(BuffKinds, OnlyAMainShotIsFollowedByASecondHit) {
    Give(hero, "Again", "DoDamageAgain", "againP: 1, lateTime: 0.3, damageInfo: {damage: 0.5}");
    Hit(hero, enemy, 10);
    // The last argument marks a main shot. The plain hit before it gets no second hit, so both
    // together leave 980, and later 0.5 * 100 attack takes another 50.
    DamageManager::TransmitDamage(hero, enemy, {.damage = 10}, true);
    EXPECT_EQ(Hp(enemy), 980);
    RunSeconds(1);
    EXPECT_EQ(Hp(enemy), 930);

    DamageManager::TransmitDamage(hero, enemy, {.damage = 10}, true);
    // The target goes while the second hit is still waiting, which must then expire without a
    // fault.
    enemy->Object()->Destroy();
    RunSeconds(1);
}

TEST_F(BuffKinds, ASecondHitAndAKillExplosionWaitOutAPause) {
    EnterLevel();
    Give(hero, "Again", "DoDamageAgain", "againP: 1, lateTime: 0.3, damageInfo: {damage: 0.5}");
    DamageManager::TransmitDamage(hero, enemy, {.damage = 10}, true);
    Pause(true);
    BuffManager::GetBuffInfo("KillDoDamage").As<BuffInfo_KillDoDamage>()->DoDamage(nullptr, hero, {0, 0, 10});
    RunSeconds(1);
    EXPECT_EQ(Hp(enemy), 990);
    Pause(false);
    // 0.1 seconds are less than the delay of 0.3, so the delay runs on during the pause and just
    // the strike waits for its end. Then 50 and the explosion's 100 bring 990 down to 840.
    RunSeconds(0.1f);
    EXPECT_EQ(Hp(enemy), 840);
}

TEST_F(BuffKinds, AKillExplosionHurtsTheEnemiesNearby) {
    const auto far = AddFoe({0, 0, 30});
    BuffManager::GetBuffInfo("Z_KillDoDamage").As<BuffInfo_KillDoDamage>()->DoDamage(nullptr, hero, {0, 0, 5});
    // Hero and enemy are both 5 units from the blast, but it hurts the enemy alone; the other foe
    // is 25 units away.
    EXPECT_EQ((std::vector{Hp(hero), Hp(enemy), Hp(far)}), (std::vector<float>{100, 800, 1000}));
    EXPECT_EQ(EffectCount("FX_BUFF_explode"), 1);
}

TEST_F(BuffKinds, RemovingAWeaponBuffUndoesEveryStack) {
    const RemoteAttackBase& gun = *hero->remoteAttack()->remoteAttackBase;
    const auto counters = [&] {
        return std::vector{gun.forwardTrajectoryCount, gun.ObliqueTrajectoryCount, gun.rapidlyFireCount,
                           gun.reflectCount,           gun.ejectionCount,          int{gun.through}};
    };
    for (const char* name :
         {"TrajectoryForward", "TrajectoryOblique", "RapidlyFire", "Reflect", "PlayerBulletEjection", "RangeDamage"}) {
        for (int add = 0; add < 2; ++add) hero->buffAble->AddBuff(name);
        // The enemy gets the same buffs, which must not touch the hero's gun.
        enemy->buffAble->AddBuff(name);
    }
    // Two adds bring the forward count from 1 to 3. Reflect gives 2 for each add and comes to 4,
    // while through is a flag and stays at 1.
    EXPECT_EQ(counters(), (std::vector{3, 2, 2, 4, 2, 1}));
    EXPECT_FLOAT_EQ(hero->baseInfo->AddAtk(), -0.4f);
    hero->buffAble->ClearAllBuff();
    EXPECT_EQ(counters(), (std::vector{1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(hero->baseInfo->AddAtk(), 0);
}

// Conditions

TEST_F(BuffKinds, ABlowPassesOnADeadlyBuff) {
    Give(hero, "Execute", "SendBuff", "BuffName: EnemyLethal, sendConditionDamageType: Melee");
    // This hit is not melee, so the deadly buff is not passed on and just 1 health is lost.
    Hit(hero, enemy, 1);
    EXPECT_EQ(Hp(enemy), 999);
    DamageManager::TransmitDamage(hero, enemy, {.damage = 1, .type = DamageType::Melee});
    EXPECT_EQ(Hp(enemy), 0);
}

TEST_F(BuffKinds, PoisonTicksExceptInAPauseAndFitsItsEffectOnceThatHasLoaded) {
    EnterLevel();
    enemy->model = Spawn("scale: 2", enemy->Object());
    enemy->buffAble->AddBuff("EnemyPoison30", {hero});
    RunSeconds(1.1f);
    EXPECT_FLOAT_EQ(Hp(enemy), 970);
    // The effect loads after the buff is added, so it has to take the model's scale of 2 when it
    // arrives.
    EXPECT_TRUE(IsNear(EffectManager::AllHandles().at(0)->fxObject->WorldScale(), Vec3(2)));

    Pause(true);
    RunSeconds(1.5f);
    EXPECT_FLOAT_EQ(Hp(enemy), 970);
    Pause(false);
    // The pause of 1.5 seconds adds no tick, so 1.1 + 1 seconds of play make the second one: 1000
    // - 2 * 30 = 940.
    RunSeconds(1);
    EXPECT_FLOAT_EQ(Hp(enemy), 940);
}

TEST_F(BuffKinds, AnEndedPoisonDoesNotTakeTheNextWithIt) {
    // Each poisoning ticks four times for 30, so 1000 falls to 880 and then to 760. The second
    // must run its full course although the first has ended.
    for (const float left : {880, 760}) {
        enemy->buffAble->AddBuff("EnemyPoison30", {hero});
        DamageManager::TransmitDamage(hero, enemy, {.ignoreTransmit = true});
        RunSeconds(5);
        EXPECT_FLOAT_EQ(Hp(enemy), left);
        EXPECT_EQ(EffectCount("FX_BUFF_poison"), 0);
    }
}

TEST_F(BuffKinds, PoisonEndsWithItsVictimOrItsSender) {
    const auto weak = AddFoe({20, 0, 0});
    weak->baseInfo->SetHp(10);
    weak->buffAble->AddBuff("EnemyPoison30", {hero});
    hero->buffAble->AddBuff("HeroPoison", {enemy});
    // The sender goes before the first tick, so the hero loses nothing. The weak foe dies of its
    // first tick, 30 against 10 health.
    enemy->Object()->Destroy();
    RunSeconds(2.5f);
    EXPECT_EQ((std::vector{Hp(weak), Hp(hero)}), (std::vector<float>{0, 100}));
    EXPECT_EQ(EffectCount("FX_BUFF_poison"), 0);
}

TEST_F(BuffKinds, AFreezeSlowsAndCoatsButNeverRestartsAPausedEnemy) {
    EnterLevel();
    const auto body = Spawn("parts: [{box: 1}]", enemy->Object())->GetComponent<Renderer>();
    enemy->meshRenderers.push_back(body);
    // The number of materials is captured before the freeze, so the difference counts the coats
    // alone.
    const auto coats = [&, bare = body->SharedMaterials().size()] { return body->SharedMaterials().size() - bare; };
    enemy->buffAble->AddBuff("EnemyFrozen50");
    EXPECT_EQ(enemy->TimeScale(), 0.5f);
    EXPECT_EQ(coats(), 1u);
    RunSeconds(2.1f);
    EXPECT_EQ(enemy->TimeScale(), 1);
    EXPECT_EQ(coats(), 0u);

    Pause(true);
    enemy->buffAble->AddBuff("EnemyFrozen50");
    // The pause holds the time scale at 0. Neither the start of the freeze, which would set 0.5,
    // nor its end, which would set 1, may lift it.
    EXPECT_EQ(enemy->TimeScale(), 0);
    RunSeconds(2.1f);
    EXPECT_EQ(enemy->TimeScale(), 0);
}

TEST_F(BuffKinds, AStunHoldsAnEnemyForItsTime) {
    // Added by hand because the stun has to switch off skills as well as movement, and both are
    // read back.
    enemy->skillAble = enemy->Object()->AddComponent<SkillAble>();
    enemy->buffAble->AddBuff(BuffInfo_Vertigo::CreateBuff("Daze", 2));
    RunSeconds(1.9f);
    EXPECT_FALSE(enemy->moveAble->Able() || enemy->skillAble->IsEnabled());
    EXPECT_EQ(EffectCount("FX_BUFF_stun"), 1);
    // 1.9 + 0.2 seconds pass the stun's 2, after which movement, skills and the effect must all be
    // back as before.
    RunSeconds(0.2f);
    EXPECT_TRUE(enemy->moveAble->Able() && enemy->skillAble->IsEnabled());
    EXPECT_EQ(EffectCount("FX_BUFF_stun"), 0);
}

}  // namespace
}  // namespace game::testing
