/*
 * Moves and turns casters with skill actions and checks where they end and what they undo. A dash
 * takes away the caster's solidity and must give it back, whether it runs out or is stopped. The
 * last test calls the place finder directly, without a cast.
 */
#include "combat/skills/skill_fixture.h"
#include "combat/skills/spawned/get_create_pos.h"

namespace game::testing {
namespace {

using MovementActionsTest = SkillFixture;

Vec3 Place(const Shared<SkillContext>& ctx) { return ctx->SelfNode()->Position(); }

// Duration alone would end the dash at 0.5 s, but at 0.9 s it still runs. The skill lasts 5 s, so
// its being usable again at 1.1 s comes from AutoStopSkill. DamageP 2 costs 20 once.
TEST_F(MovementActionsTest, ADashHurtsOnceAndCanEndItsSkill) {
    const auto ctx = CastAction(R"({class: SkillAction_Displacement, AutoCalDuration: true, Duration: 0.5, Speed: 40,
                                    DamageP: 2, Range: 5, AutoStopSkill: true})");
    const auto caster = ctx->self.As<Caster>();
    RunSeconds(0.9f);
    EXPECT_FALSE(caster->isSolid);
    RunSeconds(0.2f);
    EXPECT_TRUE(caster->isSolid);
    EXPECT_TRUE(caster->skillAble->IsCanUse(0));
    EXPECT_EQ(HeroLoss(), 20);
    EXPECT_GT(hero->Object()->Position().z, 22) << "pushed along";
}

TEST_F(MovementActionsTest, ADashStandsStillInAPauseAndIsUndoneWhenCutShort) {
    const auto ctx = CastAction("{class: SkillAction_Displacement0602, Duration: 2, Speed: 10}");
    const auto caster = ctx->self.As<Caster>();
    const auto model = caster->Object()->Child(0);
    RunSeconds(0.5f);
    EXPECT_FALSE(model->IsActive());

    Pause(true);
    const Vec3 halted = Place(ctx);
    MoveHero(halted + Vec3(3, 0, 0));
    RunSeconds(0.5f);
    EXPECT_EQ(HeroLoss(), 0);

    Pause(false);
    caster->skillAble->StopAllSkill(false);
    EXPECT_TRUE(model->IsActive() && caster->isSolid);
    RunSeconds(0.5f);
    EXPECT_TRUE(IsNear(Place(ctx), halted));
    EXPECT_NEAR(halted.z, 5, 0.5f);
}

TEST_F(MovementActionsTest, LeapsInAnArcAndHops) {
    MoveHero({20, 0, 0});
    const auto leap = CastAction(R"({class: SkillAction_DisplacementInterpolation, interpolationType: Slerp, speed: 1,
                                     targetPosOffset: [0, 0, -4]})");
    RunSeconds(0.5f);
    EXPECT_GT(Place(leap).y, 6);
    const auto hop =
        CastAction("{class: SkillAction_ShortJump, speedType: Speed, speed: 10, targetPosOffset: [1, 0, 0]}");
    RunSeconds(0.7f);
    // The offset of -4 is measured along the way to the hero, so the leap ends 4 short of him.
    EXPECT_TRUE(IsNear(Place(leap), {16, 0, 0}));
    EXPECT_TRUE(IsNear(Place(hop), {1, 0, 2}));
}

// The first caster's 45 is counted from where it faced at the start, not from the hero's new
// place. The second stops watching after 1 s, so it still faces +x when the hero has gone to -x.
TEST_F(MovementActionsTest, TurnsAndKeepsFacing) {
    const auto turn = CastAction("{class: SkillAction_Rotation, list: [{fromOffset: -90, toOffset: 45, speed: 0.5}]}");
    const auto watch = CastAction("{class: SkillAction_LockLookAtTarget, duration: 1, speed: 360}");
    MoveHero({20, 0, 0});
    RunSeconds(1.1f);
    MoveHero({-20, 0, 0});
    RunSeconds(1);
    EXPECT_NEAR(turn->SelfNode()->EulerAngles().y, 45, 0.01f);
    EXPECT_TRUE(IsNear(watch->SelfNode()->Forward(), kRight, 0.02f));
    EXPECT_TRUE(turn->UpdateActions.empty() && watch->UpdateActions.empty());
}

TEST_F(MovementActionsTest, FindsPlacesOnlyWhereNoWallIs) {
    AddWall({-1, 0, 0}, 1, 100);
    GetCreatePos finder({}, 8, SceneObject::Create("Centre"));
    for (const Vec3& place : finder.GetPos()) {
        EXPECT_NEAR(Length(place), 30, 0.01f);
        // The wall cuts off the side of negative x; the margin admits places at x 0 despite
        // rounding.
        EXPECT_GT(place.x, -0.01f);
    }
    finder.posNum = 20;
    EXPECT_ANY_THROW(finder.GetPos());
}

}  // namespace
}  // namespace game::testing
