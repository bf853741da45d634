/*
 * Casts actions that launch flying objects and checks how many flights they register, which way,
 * from where and to where. Flights() is one list shared by the casts of a test, in launch order,
 * so later checks index past earlier shots. Short casts show which volleys end with their cast.
 */
#include "combat/effects/effect_manager.h"
#include "combat/skills/actions/volley_actions.h"
#include "combat/skills/skill_fixture.h"
#include "engine/render/effects/line_renderer.h"

namespace game::testing {
namespace {

// Lives 60 s, so a shot stays in Flights() for a whole test.
const std::string kDud = "ObjectName: Dud, MaxDuration: 60, Speed: 1, AtkRange: 0";

class LaunchActionsTest : public SkillFixture {
protected:
    // Degrees from +z, positive towards +x, rounded so that tests can compare whole lists exactly.
    static std::vector<int> Yaws() {
        std::vector<int> yaws;
        for (const auto& flight : Flights()) yaws.push_back(RoundToInt(SignedAngle(kForward, flight->Dirction, kUp)));
        return yaws;
    }
};

TEST_F(LaunchActionsTest, AimsASingleShot) {
    MoveHero({20, 0, 0});
    const auto ctx =
        CastAction("{class: SkillAction_FlyinObject, " + kDud +
                   ", Type: TargetPosition, StartFlyDirctionOffset: [0, 30, 0], EndPositionOffset: [0, 1, 0]}");
    CastAction("{class: SkillAction_FlyinObject, " + kDud + ", StartFlyPositionOffset: [1, 4, 2]}");
    // The hero is at yaw 90 and the offset adds 30; the second shot has no Type and flies straight
    // ahead.
    EXPECT_EQ(Yaws(), (std::vector{120, 0}));
    EXPECT_TRUE(IsNear(Flights().at(0)->EndPosition, {20, 1, 0}));
    EXPECT_EQ(Flights().at(0)->skillContext, ctx);
    EXPECT_TRUE(IsNear(Flights().at(1)->StartPosition, {1, 4, 2}));
}

// AtkP 3 costs 30 though the caster is gone. The third shot arrives after about 1 s at speed 20,
// well before its LateDamageDuration of 3 s, so the hit itself must hurt.
TEST_F(LaunchActionsTest, AShotHurtsWhereItHitsEvenIfItsCasterIsGone) {
    for (const std::string action :
         {"FlyinObject, ObjectName: EnemyOrb, AtkP: 3, AtkRange: 3, isCompleteOnHit: true",
          "FlyinObject0605, ObjectName: EnemyWavyOrb, AtkP: 3, AtkRange: 3, isCompleteOnHit: true",
          "FlyinObjects, infos: [{ObjectName: EnemyOrb, AtkP: 3, AtkRange: 3, Speed: 20, LateDamageDuration: 3}]"}) {
        hero->baseInfo->SetHp(kHeroHp);
        CastAction("{class: SkillAction_" + action + "}")->SelfNode()->Destroy();
        RunSeconds(1.5f);
        EXPECT_EQ(HeroLoss(), 30) << action;
    }
}

TEST_F(LaunchActionsTest, AFanSpreadsEvenlyAndEndsWithItsCast) {
    const std::string fan =
        "{class: SkillAction_FlyingObjectsWithAngle, angleFromTo: [-40, 40], flySetting: {" + kDud + "}, ";
    CastAction(fan + "count: 5, distanceOffset: 5, startDistance: 2, startPositionRotationLR: 90}");
    EXPECT_TRUE(IsNear(Flights().at(2)->EndPosition, {0, 0, 25}));
    EXPECT_TRUE(IsNear(Flights().at(2)->StartPosition, {2, 0, 0}));
    CastAction(fan + "count: 1}");
    CastAction(fan + "count: 5, spaceTime: 0.3}", 0.5f);
    RunSeconds(2);
    // Five shots from -40 to 40 are 20 apart. A fan of one takes the lower edge. With spaceTime
    // 0.3, a cast of 0.5 s has room for shots at 0 and 0.3 s.
    EXPECT_EQ(Yaws(), (std::vector{-40, -20, 0, 20, 40, -40, -40, -20}));
}

TEST_F(LaunchActionsTest, RowsOutlastTheirCastAndThinTheInnerOne) {
    Random::Script({0, 0, 0, 0, 0, 0.305f, 0, 0.315f});  // The first row's yaws, then the inner row's draws.
    CastAction(
        "{class: SkillAction_FlyingObjectsWithAngle060603, count: 3, angleFromTo: [-90, 90], fOwnerDistance: 4, "
        "fInterval: 3, fTimeInterval: 0.1, flySetting: {" +
            kDud + "}}",
        0.1f);
    RunSeconds(1);
    std::vector<int> ahead;
    for (const auto& flight : Flights()) {
        if (flight->Dirction.z > 0.9f) ahead.push_back(RoundToInt(flight->EndPosition.z));
    }
    // Rows are 3 apart from 4 on: 4, 7, 10, 13, 16. The row at 7 lost its middle shot, so 5 rows
    // of 3 make 14.
    EXPECT_EQ(ahead, (std::vector{4, 10, 13, 16}));
    EXPECT_EQ(Count(Flights()), 14);
}

TEST_F(LaunchActionsTest, AShowerWarnsFirstAndKeepsItsShotsApart) {
    CastAction(
        "{class: SkillAction_FlyingManyObjects, count: 4, oneLockTarget: true, randomRange: 20, repeatRange: 6, "
        "deleyFire: 0.5, waringEffect: {Name: Mark}, flySetting: {" +
            kDud + "}}",
        0.1f);
    EXPECT_EQ(EffectCount("Mark"), 4);
    EXPECT_TRUE(Flights().empty());
    RunSeconds(0.6f);
    ASSERT_EQ(Count(Flights()), 4);
    EXPECT_TRUE(IsNear(Flights().at(0)->EndPosition, {0, 0, 20}));
    for (int i = 1; i < 4; ++i) EXPECT_GT(Distance(Flights().at(i)->EndPosition, Flights().at(i - 1)->EndPosition), 6);

    // Equal draws put both places at x 5. The second lies within repeatRange 1 of the first, so it
    // is drawn again from there and lands at 10.
    Random::Script({1, 0.5f, 1, 0.5f, 1, 0.5f});
    CastAction("{class: SkillAction_FlyingManyObject, count: 2, randomRange: 5, repeatRange: 1, " + kDud + "}");
    EXPECT_TRUE(IsNear(Flights().at(5)->EndPosition, {10, 0, 20})) << "drawn again around its first place";
}

TEST_F(LaunchActionsTest, AVolleyFiresUntilItsTimeOrItsCastIsUp) {
    CastAction("{class: SkillAction_PersistentFlyinObject, duration: 3, space: 1, " + kDud + "}", 1.5f);
    CastAction("{class: SkillAction_PersistentFlyinObjectRandomZ, duration: 0.5, space: 0.2, " + kDud +
               ", startFlyDirctionYRandomRange: [25, 25]}");
    RunSeconds(4);
    // The short volley fires at 0.2 and 0.4 s, the long one at 1 s; its next shot, at 2 s, would
    // come after its cast ended at 1.5 s.
    EXPECT_EQ(Yaws(), (std::vector{25, 25, 0}));
}

// Both casts run one asset and overlap, and the second is cut off at 0.9 s of its 1 s. A shake
// written into the shared flyingInfo would show as a changed 70.
TEST_F(LaunchActionsTest, OverlappingShakingVolleysLeaveTheirShotAsItWas) {
    Assets::Define("Test/Shaker",
                   "{class: SkillAction_ContinuityFlyinObject, duration: 1, space: 0.2, bShake: true, "
                   "fShakeScope: 20, flyingInfo: {StartFlyDirctionOffset: [0, 70, 0], " +
                       kDud + "}}");
    CastAction("Test/Shaker");
    RunSeconds(0.5f);
    CastAction("Test/Shaker", 0.9f);
    RunSeconds(6);
    for (const int yaw : Yaws()) EXPECT_LE(std::abs(yaw), 20);
    const auto volley = Assets::Load<SkillAction_ContinuityFlyinObject>("Test/Shaker");
    EXPECT_TRUE(IsNear(volley->flyingInfo->StartFlyDirctionOffset, {0, 70, 0}));
}

TEST_F(LaunchActionsTest, AWarningLineBouncesAndCanFollowItsCaster) {
    AddWall({11, 0, 0}, 2, 100);
    const std::string line =
        "{class: SkillAction__FlyingAngleTipLine, count: 1, angleFromTo: [45, 45], "
        "tipLine: {Name: FX_warn_line, Duration: 1}, ";
    CastAction(line + "flySetting: {}}");
    EXPECT_EQ(EffectCount("FX_warn_line"), 0);

    const auto ctx = CastAction(line + "flySetting: {iReflectCount: 2}, bFollowTarget: true}");
    const auto drawn = EffectManager::AllHandles().at(0)->fxObject->GetComponent<LineRenderer>();
    ASSERT_EQ(Count(drawn->positions), 2) << "the second leg meets no wall";
    EXPECT_TRUE(IsNear(drawn->positions.at(1), {10, 0.5f, 10}, 0.1f));

    AddWall({-11, 0, 0}, 2, 100);
    ctx->SelfNode()->SetForward(kRight);
    RunFrames();
    ASSERT_EQ(Count(drawn->positions), 3);
    // Turned to +x, the line leaves at yaw 135, meets x 10 at z -10, and crosses 20 units to x
    // -10, which takes z to -30.
    EXPECT_TRUE(IsNear(drawn->positions.at(2), {-10, 0.5f, -30}, 0.1f));
}

}  // namespace
}  // namespace game::testing
