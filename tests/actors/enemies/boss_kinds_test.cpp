/*
 * Plays single boss kinds in a simulated arena and checks what sets each apart: how it picks its
 * next skill, what it wears while chasing, and what becomes of its parts or drones. The tests
 * bring a boss from the factory, put the hero at a distance that forces the choice, and step
 * frames until the wanted state or cast comes. Several repeat their checks after Recycle, because
 * the boss returns as the same pooled object and anything left over from its first life would show
 * in the second.
 */
#include "actors/animation/player_animator.h"
#include "actors/bosses/boss_entity_0606.h"
#include "actors/bosses/boss_entity_100501.h"
#include "actors/bosses/far_near_bosses.h"
#include "actors/drones/uav_control_center.h"
#include "actors/drones/uav_entity.h"
#include "actors/enemies/enemy_fixture.h"
#include "combat/buffs/buff_able.h"
#include "combat/movement/ai_move_able.h"
#include "engine/physics/collider.h"
#include "foundation/events/event_center.h"

namespace game::testing {
namespace {

using namespace BossStateType;
using BossKindsTest = EnemyFixture;

TEST_F(BossKindsTest, AWandererMovesOnceAfterEachCast) {
    DefineDummy(Idle(0, 6), "Boss02Info: {replaces: BossInfo}, Boss02Entity: {replaces: BaseBossEntity}");
    MoveHero({20, 0, 50});
    const auto enemy = Bring("Dummy", {20, 0, 0});
    for (int cast = 0; cast < 2; ++cast) {
        ASSERT_TRUE(Reaches(enemy, SkillState, 7));
        // Taken while the cast still runs, so the distance measured below is that of the move
        // which follows it.
        const Vec3 before = enemy->Object()->Position();
        ASSERT_TRUE(Reaches(enemy, BossRandomMoveState));
        ASSERT_TRUE(Reaches(enemy, BossAwaitState));
        EXPECT_GT(Distance(enemy->Object()->Position(), before), 3);
        // The cooldown of 6 seconds keeps the next cast away, so a second move would have these 2
        // seconds to show itself.
        EXPECT_FALSE(Reaches(enemy, BossRandomMoveState, 2));
    }
}

// The skills to expect are 1 from the melee list, 4 from the remote list and 2 from the sort list.
// At exactly RemoteMinRange the near skill still wins. Half a unit further out, Barnacle takes 2
// from the sort list and Bullion takes 4 from the remote list.
TEST_F(BossKindsTest, TheDistanceChoosesBetweenNearAndFarSkills) {
    const auto choice = [this](Ref<BaseBossEntity> boss, float distance) {
        MoveHero({0, 0, distance});
        const auto& skills = boss->skillAble->skillInfo->skills;
        // Turns the chosen skill into its index. A skill that is not in the list would give the
        // list's size, which matches no expected value.
        return std::ranges::find(skills, boss->GetAttackSkill(boss->skillAble->CreateContext(hero))) - skills.begin();
    };
    for (const auto& [name, farSkill] : {std::pair("Barnacle", 2), std::pair("Bullion", 4)}) {
        const auto boss = Create(name);
        const auto info = boss->baseInfo.As<FarNearBossInfo>();
        info->meleeSkillIndexs = {1};
        info->remoteSkillIndexs = {4};
        boss->skillAble->skillSortIndexs = {2};
        EXPECT_EQ(choice(boss, info->RemoteMinRange), 1) << name;
        EXPECT_EQ(choice(boss, info->RemoteMinRange + 0.5f), farSkill) << name;
        info->meleeSkillIndexs.clear();
        // With no melee skill left, even a hero one unit away gets the far skill.
        EXPECT_EQ(choice(boss, 1), farSkill) << name;
        info->remoteSkillIndexs.clear();
        // With both lists empty the choice throws, even though the sort list still holds 2.
        EXPECT_THROW(choice(boss, 1), Error) << name;
        boss->Release();
    }
}

TEST_F(BossKindsTest, RunBuffsLastForTheChase) {
    MoveHero({0, 0, 65});
    for (const auto& [name, buff] : {std::pair("Ironhorse", "BossFullSteam"), std::pair("Frostbite", "BossBracing")}) {
        const auto boss = Bring(name);
        // Read before any frame runs with the boss switched on, so that it is the speed to compare
        // the chase with.
        const float walking = boss->baseInfo->MoveSpeed();
        ASSERT_TRUE(Reaches(boss, PursueState));
        EXPECT_TRUE(boss->buffAble->HasBuff(buff));
        EXPECT_GT(boss->moveAble->Speed, walking);
        ASSERT_TRUE(Reaches(boss, SkillState, 5));
        EXPECT_FALSE(boss->buffAble->HasBuff(buff));
        Kill(boss);
    }
}

TEST_F(BossKindsTest, AProgrammeAdvancesOncePerCastHoweverLongTheChase) {
    DefineDummy(Idle(10, 1) + "," + Idle(10, 1) + "," + Idle(10, 1),
                "Boss10Entity: {replaces: BaseBossEntity},"
                "SkillAble: {useSkillListType: SortSkillIgnoreCD, skillSortIndexs: [2, 2, 0, 1]}");
    MoveHero({0, 0, 40});
    const auto boss = Bring("Dummy");
    // The hero stands 40 away and the skills reach 10, so there is a chase before the first cast.
    // If the programme moved on whenever a skill was considered during that chase, entries would
    // be skipped. The fifth cast shows it starting over after its four entries.
    for (const int expected : {2, 2, 0, 1, 2}) EXPECT_EQ(NextCast(boss), expected);
}

TEST_F(BossKindsTest, EachThresholdIsAnsweredOnceInEachLife) {
    MoveHero({0, 0, 25});
    const auto boss = Bring<BossEntity100501>("Jackpot");
    const int last = Count(boss->skillAble->skillInfo->skills) - 1;
    for (int life = 0; life < 2; ++life) {
        EXPECT_FALSE(boss->objGun->IsActive());
        EXPECT_NE(NextCast(boss), last);
        Wound(boss, 0.4f);
        // The one hit down to 40 percent owes two answers, so the last skill comes twice in a row
        // instead of once.
        EXPECT_EQ(NextCast(boss), last);
        EXPECT_EQ(NextCast(boss), last);
        EXPECT_TRUE(boss->objGun->IsActive());
        // Asked in the second life only. The first life ends just as its second answer begins, so
        // the next one starts from a boss that died in the middle of it.
        if (life == 1) EXPECT_NE(NextCast(boss), last);
        Recycle(boss);
    }
}

// The boss is brought in by the constructor, so each test begins before the first frame of its
// entrance.
class ManyPartsTest : public EnemyFixture {
protected:
    ManyPartsTest() {
        MoveHero({0, 0, 30});
        boss = Bring<BossEntity0606>("Snapvine");
    }

    // A part counts as present only while it hangs on the boss and can be hit; losing either makes
    // this false.
    bool Has(int part) const {
        const Ref<SceneObject> object = boss->body.at(part);
        return object->Parent() == boss->Object() && object->GetComponent<CapsuleCollider>()->IsEnabled();
    }

    /// How many skills, animators and points to aim at it has.
    std::vector<int> Counts() const {
        return {Count(boss->skillAble->skillSortIndexs), Count(boss->animator.As<PlayerAnimator0606>()->animator),
                Count(boss->vecTraRecvAttack)};
    }

    // A failed wait leaves only this helper, not the test that called it.
    void WoundInCast(float shareLeft) {
        ASSERT_TRUE(Reaches(boss, SkillState, 8));
        Wound(boss, shareLeft);
    }

    Ref<BossEntity0606> boss;
};

TEST_F(ManyPartsTest, ItEntersShedsTwoPartsAndComesBackWhole) {
    const Vec3 place = boss->body.at(0)->LocalPosition();
    for (int life = 0; life < 2; ++life) {
        EXPECT_TRUE(Has(0) && Has(1));
        EXPECT_TRUE(IsNear(boss->body.at(0)->LocalPosition(), place));
        EXPECT_EQ(Counts(), (std::vector{4, 3, 3}));
        RunSeconds(3);
        Wound(boss, 0.9f);
        // Three seconds in, a hit that takes a tenth of its health does not break off the
        // entrance.
        EXPECT_EQ(boss->FsmStateType(), BossOpeningState);

        WoundInCast(0.6f);
        RunSeconds(2.3f);
        EXPECT_EQ(boss->FsmStateType(), BossStateType::BossDeath1State);
        EXPECT_TRUE(!Has(0) && Has(1));
        WoundInCast(0.5f);
        // The hit to 50 percent sheds nothing further: one skill, one animator and one aiming
        // point are gone since the start, all with the first part.
        EXPECT_EQ(Counts(), (std::vector{3, 2, 2}));

        WoundInCast(0.3f);
        EXPECT_EQ(boss->FsmStateType(), BossStateType::BossDeath2State);
        EXPECT_FALSE(Has(1));
        EXPECT_EQ(Counts(), (std::vector{2, 1, 1}));
        ASSERT_TRUE(Reaches(boss, BossAwaitState, 8));
        // The second shedding cannot be had twice in one life; asking for it again leads to the
        // intermediate state.
        EXPECT_EQ(boss->ChangeState(BossStateType::BossDeath2State), BossIntermediateState);
        Recycle(boss);
    }
}

// The first Recycle strikes before the entrance has run a frame, the other two right after a wound
// has begun a shedding. Each of the three deaths must be broadcast exactly once.
TEST_F(ManyPartsTest, DeathCutsShortItsEntranceAndItsShedding) {
    Recycle(boss);
    for (const float shareLeft : {0.6f, 0.3f}) {
        WoundInCast(shareLeft);
        Recycle(boss);
    }
    EXPECT_EQ(deaths, 3);
}

TEST_F(BossKindsTest, DronesFollowOrdersAndDieWithTheirBossInEachLife) {
    const auto boss = Bring("Vesper");
    const auto command = boss->GetComponent<UAVControlCenter>();
    const Ref<UAVEntity> drone = command->uavEntitys.at(0);
    const Vec3 home = drone->Object()->LocalPosition();
    // No location has been recorded yet, so there is nowhere to send the drone.
    EXPECT_THROW(command->TransfromToWorldLocation(0, 1, PlayAnimatorType::Run), std::exception);

    for (int life = 0; life < 2; ++life) {
        EXPECT_EQ(drone->animator->currentPlayingType, life ? PlayAnimatorType::Stand : PlayAnimatorType::Run);
        EXPECT_TRUE(IsNear(drone->Object()->LocalPosition(), home));
        boss->Object()->SetEulerAngles({0, 90, 0});
        // Locations are recorded after the boss has turned, and the drone has to end up at the
        // recorded place and heading.
        command->RecordWorldLocation();
        command->TransfromToWorldLocation(1, 0.5f, PlayAnimatorType::Run);
        EventCenter::Broadcast(MyEventType::GamePause, true);
        RunSeconds(1);
        // The flight takes half a second, so a pause of a whole second would show any movement.
        // The comparison is with the local position, which the boss's turn leaves alone.
        EXPECT_TRUE(IsNear(drone->Object()->LocalPosition(), home));
        EventCenter::Broadcast(MyEventType::GamePause, false);
        RunSeconds(0.7f);
        EXPECT_TRUE(IsNear(drone->Object()->Position(), drone->worldLocations.at(1)->Position()));
        EXPECT_TRUE(IsNear(drone->Object()->Forward(), drone->worldLocations.at(1)->Forward()));

        boss->baseInfo->SetAtk(321);
        command->UseSkill(0, boss->skillAble->CreateContext(hero));
        // The drones take over the attack that their boss has when the skill is used, not the one
        // it started with.
        EXPECT_EQ(command->uavEntitys.back()->baseInfo->Atk(), 321);
        Kill(boss);
        RunSeconds(2);
        EXPECT_EQ(drone->animator->currentPlayingType, PlayAnimatorType::Death1);
        Recycle(boss);
    }
}

}  // namespace
}  // namespace game::testing
