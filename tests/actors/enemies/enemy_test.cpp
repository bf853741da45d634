/*
 * Follows common enemies through a whole life: scaling by level, waking, chasing, casting, being
 * hit, dying and coming back from the pool. Enemies act by themselves as frames pass, so most
 * tests only place the hero, deal a hit or broadcast an event, and then read the state the enemy
 * has settled in. Where the stock enemies are too complex, a dummy with idle skills gives known
 * ranges and cooldowns. The roster at the end puts each listed enemy through its full set of
 * skills.
 */
#include "actors/animation/player_animator.h"
#include "actors/enemies/boss_tables.h"
#include "actors/enemies/enemy_fixture.h"
#include "combat/buffs/buff_able.h"
#include "combat/movement/ai_move_able.h"
#include "engine/physics/character_controller.h"
#include "foundation/events/event_center.h"
#include "foundation/tables/content_manager.h"
#include "level/control/game_manager.h"
#include "level/data/level_prop.h"
#include "level/loading/level_manager.h"
#include "level/tasks/creat_info.h"
#include "level/tasks/task_info.h"
#include "level/tasks/task_manager.h"
#include "level/tasks/task_system.h"

namespace game::testing {
namespace {

using namespace BossStateType;
using EnemyTest = EnemyFixture;

TEST_F(EnemyTest, TheLevelScalesItsRow) {
    ContentManager::Instance().LoadLevelProp(1, 20, LevelDifficulty::Normal);
    LevelManager::Instance().level = 20;
    const auto row = *ContentManager::Instance().DicBossInfContents.Find(10005);
    const auto level = *ContentManager::Instance().DicLevelBossEnhanceContents.Find(20);
    // Both factors must exceed one and differ from each other; otherwise an unscaled value, or one
    // scaled by the wrong factor, could pass unnoticed.
    ASSERT_GT(level->Hp, level->Atk);
    ASSERT_GT(level->Atk, 1);

    const auto crusher = Bring("Crusher", {3, 0, 4});
    EXPECT_FLOAT_EQ(crusher->baseInfo->Hp(), row->Hp * level->Hp);
    EXPECT_FLOAT_EQ(crusher->baseInfo->Atk(), row->Atk * level->Atk);
    // The row's defence ends up as damage reduction and is not scaled by the level.
    EXPECT_EQ(crusher->baseInfo->ReduceAtk(), row->Defense);
    EXPECT_EQ(crusher->baseInfo->Defense(), 0);
    EXPECT_TRUE(IsNear(crusher->Object()->Position(), {3, 0, 4}));

    LevelManager::Instance().level = 99;
    // Level 99 yields no enemy and exactly one reported fault.
    EXPECT_FALSE(Create("Punk"));
    EXPECT_EQ(Count(TakeFaults()), 1);
}

TEST_F(EnemyTest, TheAlarmWakesThoseWithinThirty) {
    const auto lookout = Bring("Punk"), near = Bring("Punk", {29, 0, 0}), far = Bring("Punk", {0, 0, 31});
    RunSeconds(1);
    EXPECT_EQ(lookout->FsmStateType(), StandState);

    // This brings the hero to about 64 units from the lookout, but some 87 and 88 from the other
    // two. Only their distance to the lookout, 29 against 31, can then explain why one wakes and
    // the other does not.
    MoveHero({-45, 0, -45});
    ASSERT_TRUE(Reaches(lookout, PursueState));
    EXPECT_EQ(near->FsmStateType(), PursueState);
    EXPECT_EQ(far->FsmStateType(), StandState);

    Wound(far, 0.9f);
    // A hit wakes an enemy without any alarm.
    EXPECT_TRUE(far->Wartime());
    EXPECT_TRUE(Reaches(far, PursueState));
}

TEST_F(EnemyTest, ItChasesRoundAWallCastsAndFacesTheHeroWhileItWaits) {
    AddWall({0, 0, 15}, 24, 2);
    DefineDummy(Idle(10, 3));
    MoveHero({0, 0, 34});
    const auto enemy = Bring("Dummy");
    ASSERT_TRUE(Reaches(enemy, PursueState));
    // The walk is set to end at 7, inside the skill's range of 10, so the cast is in reach on
    // arrival.
    EXPECT_EQ(enemy->moveAble->MinDistanceOnEnd, 7);
    Wound(enemy, 0.9f);
    // A hit during the chase does not stagger it, unlike the one during the wait below.
    EXPECT_EQ(enemy->FsmStateType(), PursueState);

    ASSERT_TRUE(Reaches(enemy, SkillState, 6));
    EXPECT_LE(Distance(enemy->Object()->Position(), hero->Object()->Position()), 10);
    ASSERT_TRUE(Reaches(enemy, BossAwaitState));
    // Six units to the side is still within range, so the enemy has no reason to walk and only has
    // to turn. Its cooldown of 3 seconds leaves time for that.
    MoveHero(enemy->Object()->Position() + Vec3(6, 0, 0));
    RunSeconds(0.6f);
    EXPECT_TRUE(IsNear(enemy->Object()->Forward(), kRight));

    Wound(enemy, 0.8f);
    EXPECT_EQ(enemy->FsmStateType(), BearAttackState);
    // While it staggers, a request for another state is turned down, and the state it keeps is
    // returned.
    EXPECT_EQ(enemy->ChangeState(StandState), BearAttackState);
    EXPECT_TRUE(Reaches(enemy, BossAwaitState, 0.5f));
    EXPECT_TRUE(Reaches(enemy, SkillState));
}

// The hero is near enough to be noticed, so what is missing settles the outcome: without skills it
// goes on standing, with an empty skill set it waits for a cast, and without legs it stays in the
// intermediate state.
TEST_F(EnemyTest, WhatItLacksDecidesWhereItEndsUp) {
    const std::pair<const char*, const char*> cases[] = {
        {"SkillAble: remove", StandState},
        {"SkillAble: {skillInfo: null}", BossAwaitState},
        {"AIMoveAble: remove", BossIntermediateState},
    };
    MoveHero({0, 0, 30});
    for (const auto& [lack, state] : cases) {
        // A name for each case keeps the pooled definitions apart.
        const std::string name = Format("Lacking{0}", state);
        DefinePooled(name, "{use: Enemies/Street/Punk, components: {" + std::string(lack) + "}}");
        const auto enemy = Bring(name);
        RunSeconds(1);
        EXPECT_EQ(enemy->FsmStateType(), state) << lack;
    }
}

TEST_F(EnemyTest, AHitPushesItAndDrawsBloodOnceASecond) {
    const auto enemy = Create("Punk");
    // A push of 20 units a second for a tenth of a second should carry it about 2 units.
    const DamageReceiveInfo hit{
        .damage = 1, .fromType = DamageFromType::Attack, .RepleMotion = Vec3(20, 0, 0), .RepleDuration = 0.1f};
    const float full = enemy->baseInfo->Hp();
    // It is not switched on yet, so this hit must leave no trace.
    enemy->ReceiveDamage(hit);
    enemy->SetIsActivate(true);
    enemy->ReceiveDamage({.damage = 0});
    enemy->ReceiveDamage({.damage = std::numeric_limits<float>::infinity()});
    EXPECT_EQ(enemy->baseInfo->Hp(), full);
    // Damage of zero or infinity is dropped whole: it takes no health and does not even rouse the
    // enemy.
    EXPECT_FALSE(enemy->Wartime());

    enemy->ReceiveDamage(hit);
    enemy->ReceiveDamage({.damage = 1, .type = DamageType::Boom, .fromType = DamageFromType::Attack});
    RunSeconds(0.2f);
    EXPECT_NEAR(enemy->Object()->Position().x, 2, 0.5f);
    EXPECT_EQ(EffectCount("FX_xuehua_xiao_tx"), 1);
    // The second hit falls within a second of the first, so its larger splash is left out. After
    // 1.1 seconds the same kind of hit draws it.
    EXPECT_EQ(EffectCount("FX_xuehua_tx"), 0);
    RunSeconds(0.9f);
    enemy->ReceiveDamage({.damage = 1, .type = DamageType::Boom, .fromType = DamageFromType::Attack});
    EXPECT_EQ(EffectCount("FX_xuehua_tx"), 1);
}

TEST_F(EnemyTest, ItDiesInMidCastSinksAndComesBackWhole) {
    MoveHero({0, 0, 20});
    const auto boss = Bring("Knuckles");
    ASSERT_TRUE(Reaches(boss, SkillState));
    int notices = 0;
    boss->onDeathAction += [&notices] { ++notices; };
    boss->ReceiveDamage({.damage = 1e6f, .type = DamageType::Boom});
    // It is dead already, so this second blow must not count as another death.
    Kill(boss);
    EXPECT_EQ(boss->FsmStateType(), Death);
    // The manner of the killing blow picks the animation, here the one for an explosion.
    EXPECT_EQ(boss->animator->currentPlayingType, PlayAnimatorType::Death3);
    EXPECT_FALSE(boss->moveAble->Controller->IsEnabled());
    EXPECT_EQ(deaths, 1);

    ASSERT_TRUE(Reaches(boss, UnActiveState, 8));
    EXPECT_NEAR(boss->Object()->Position().y, -1.5f, 0.1f);
    EXPECT_FALSE(boss->Object()->IsActive());
    // Death broke off the running cast before it could hurt the hero.
    EXPECT_EQ(hero->baseInfo->Hp(), kHeroHp);

    ASSERT_EQ(Bring("Knuckles"), boss);
    EXPECT_EQ(boss->baseInfo->Hp(), boss->baseInfo->MaxHp());
    EXPECT_TRUE(boss->moveAble->Controller->IsEnabled());
    EXPECT_TRUE(boss->buffAble->HasBuff("BossImmunity"));
    EXPECT_TRUE(Reaches(boss, SkillState));
    Kill(boss);
    EXPECT_EQ(deaths, 2);
    // The handler was added in the first life and is not called in the second, so a subscriber has
    // to add itself again for each life.
    EXPECT_EQ(notices, 1);
}

TEST_F(EnemyTest, ADeathSkillPutsOffTheFall) {
    DefineDummy(Idle(0, 0), "BossInfo: {OnDeathUsedSkillIndex: 0}");
    MoveHero({0, 0, 20});
    const auto enemy = Bring("Dummy");
    ASSERT_TRUE(Reaches(enemy, SkillState));
    Kill(enemy);
    RunSeconds(0.3f);
    // The death skill lasts half a second. At 0.3 seconds the enemy is still dying and nothing has
    // been broadcast; at 0.6 the fall has begun and the death counts.
    EXPECT_TRUE(enemy->IsOnDeathing());
    EXPECT_EQ(deaths, 0);
    RunSeconds(0.3f);
    EXPECT_EQ(enemy->FsmStateType(), Death);
    EXPECT_EQ(deaths, 1);
}

TEST_F(EnemyTest, ItFreezesInAPauseAndRestsWhileTheHeroIsDead) {
    MoveHero({0, 0, 60});
    const auto enemy = Bring("Punk");
    ASSERT_TRUE(Reaches(enemy, PursueState));
    EventCenter::Broadcast(MyEventType::GamePause, true);
    const Vec3 place = enemy->Object()->Position();
    // An enemy that arrives during a pause missed the broadcast, yet has to start out frozen as
    // well.
    EXPECT_EQ(Bring("Gunman", {40, 0, 0})->TimeScale(), 0);
    RunSeconds(1);
    EXPECT_TRUE(IsNear(enemy->Object()->Position(), place));
    EventCenter::Broadcast(MyEventType::GamePause, false);

    hero->isDeath = true;
    EventCenter::Broadcast(MyEventType::PlayerDeath);
    EXPECT_EQ(enemy->AutoChangeState(false), BossOnPlayerDeath);
    hero->isDeath = false;
    enemy->OnPlayerResurgence();
    EXPECT_EQ(enemy->FsmStateType(), StandState);
    EXPECT_TRUE(Reaches(enemy, PursueState));
}

TEST_F(EnemyTest, APlacedEnemySleepsThroughCutscenesUntilItsTask) {
    const auto creat = MakeShared<Creat>();
    creat->activateConditionId = "Task3";
    creat->activeteIsLockHp = true;
    const auto start = [](const char* task, const char* condition) {
        TaskManager& tasks = TaskManager::Instance();
        // The task is put in place before its event goes out, so whoever hears the event finds it
        // as the current one.
        tasks.presentTask = MakeShared<TaskSystem>(task, TaskInfo());
        tasks.presentTask->taskConditions.push_back({.id = condition});
        tasks.getEvent({.taskID = task});
    };
    MoveHero({0, 0, 40});
    const auto enemy = Create("Punk", {5, 0, 0}, creat);
    start("Task1", "Animation");
    // A cutscene task hides the enemy. The next task shows it again, but it stays inactive until
    // the one named in its placement starts.
    EXPECT_FALSE(enemy->Object()->IsActive());
    start("Task2", "Find_1");
    RunSeconds(1);
    EXPECT_TRUE(enemy->Object()->IsActive());
    EXPECT_EQ(enemy->FsmStateType(), UnActiveState);

    start("Task3", "Find_2");
    EXPECT_TRUE(enemy->baseInfo->isLockHp);
    // The search now points at the place where this enemy was put.
    EXPECT_TRUE(IsNear(GameManager::Instance()->findTarget->InitPos, {5, 0, 0}));
    EXPECT_TRUE(Reaches(enemy, PursueState));
}

TEST_F(EnemyTest, ItStrollsAndWalksHome) {
    DefineDummy(Idle(10, 1), "BossInfo: {roundsCentralPos: [-20, 0, 20], roundsRande: 10}");
    const auto enemy = Bring("Dummy");
    // With each draw at its maximum the goal lies at a corner of the area, 10 from the centre
    // along both axes and with opposite signs.
    Random::Script({1, 1, 1});
    enemy->ChangeState(RoundsState);
    EXPECT_TRUE(enemy->buffAble->HasBuff("BossOnWalkSpeed"));
    ASSERT_TRUE(Reaches(enemy, StandState, 10));
    const Vec3 offset = enemy->Object()->Position() - Vec3(-20, 0, 20);
    EXPECT_NEAR(std::abs(offset.x), 10, 2.5f);
    EXPECT_NEAR(offset.x, -offset.z, 2.5f);
    EXPECT_FALSE(enemy->buffAble->HasBuff("BossOnWalkSpeed"));

    enemy->ChangeState(BackState);
    ASSERT_TRUE(Reaches(enemy, StandState, 10));
    // Walking home ends near the centre, not exactly on it.
    EXPECT_TRUE(IsNear(enemy->Object()->Position(), {-20, 0, 20}, 3.1f));
}

class RosterTest : public EnemyFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(RosterTest, ItCastsEverySkillHurtsTheHeroAndDies) {
    const auto enemy = Bring(GetParam());
    MoveHero({0, 0, 9});
    for (const Shared<Skill>& skill : enemy->skillAble->skillInfo->skills) {
        // Gives the skill forced in the previous round time to do its harm before everything is
        // stopped.
        RunSeconds(5);
        enemy->skillAble->StopAllSkill(true);
        ASSERT_TRUE(Reaches(enemy, SkillState, 5));
        // Takes it out of its own cast, so that the casting state returned below can only come
        // from the forced skill.
        enemy->ChangeState(BossOnPlayerDeath);
        enemy->skillAble->StopAllSkill(true);
        EXPECT_EQ(enemy->UseSpecielSkill(skill, enemy->skillAble->CreateContext(hero)), SkillState);
        EXPECT_TRUE(enemy->skillAble->IsRunning(skill));
    }
    // The last forced skill has no further round to wait in, so it gets its time here.
    RunSeconds(6);
    EXPECT_LT(hero->baseInfo->Hp(), kHeroHp);
    Kill(enemy);
    EXPECT_TRUE(Reaches(enemy, UnActiveState, 8));
}

// The enemy's name becomes the test's name, so it may hold only letters, digits and underscores
// and must not occur twice.
INSTANTIATE_TEST_SUITE_P(Enemies, RosterTest,
                         ::testing::Values("Punk", "Gunman", "Bomber", "Marksman", "Crusher", "Knuckles", "Bellringer",
                                           "Barnacle", "Wokmaster", "Ironhorse", "Snapvine", "Bullion", "Dynamo",
                                           "Frostbite", "Jackpot", "Vesper"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace game::testing
