/*
 * Casts damage, repel, buff and effect-scaling actions at the hero and checks what they leave
 * behind. CastAction wraps an action's text in a caster at the origin, and HeroLoss then reads the
 * health missing from the hero 20 units ahead. A plain blow costs 10, so the loss counts blows,
 * also across pauses and the end of a cast.
 */
#include "combat/buffs/buff_able.h"
#include "combat/buffs/buff_manager.h"
#include "combat/effects/effect_manager.h"
#include "combat/skills/skill_fixture.h"

namespace game::testing {
namespace {

using DamageActionsTest = SkillFixture;

TEST_F(DamageActionsTest, HitsByShape) {
    const std::pair<std::string, bool> cases[] = {
        {"DoDamage, Center: [0, 4, 18], Range: 2", true},
        {"DoDamage, Range: 10", false},
        {"DoDamage, Type: Sector, Range: 25, Angle: 30", true},
        {"DoDamage, Type: Sector, Range: 25, Angle: 30, DirctionOffset: [0, 90, 0]", false},
        {"DoDamage, Type: Box, BoxSize: [1, 5, 19.5]", true},
        {"DoDamage, Type: Box, BoxSize: [20, 5, 1]", false},
        {"DoDamageList, infos: [{Type: Sector, Range: 25, Angle: 30, DirctionOffset: [0.58, 0, 0]}]", true},
        {"DoDamageList, infos: [{Range: 50, ignoreTags: [Player, Boss]}]", false},
        {"DoBoxDamage, boxDamageInfo: {atkP: 1, halfExtents: 2}", true},
        {"DoBoxDamage, boxDamageInfo: {atkP: 1, halfExtents: 2, position: [0, 0, 6]}", false},
        {"DoSphereDamage, postionRelative: Self, damageInfo: {atk: 1, range: 2, center: [0, 0, 20]}", true},
        {"DoSphereDamage, damageInfo: {atk: 1, range: 2, center: [0, 0, 20]}", false},
        {"RandomPositionDoDamage, count: 1, rangeMinMax: [1, 2], info: {damageInfo: {atk: 1, range: 3}}", true},
        {"RandomPositionDoDamage, count: 9, rangeMinMax: [5, 8], info: {damageInfo: {atk: 1, range: 3}}", false},
    };
    const auto bystander = AddEnemy({0, 0, 10});
    for (const auto& [action, hits] : cases) {
        // Refilled for each case, so that HeroLoss shows this blow alone and not a running total.
        hero->baseInfo->SetHp(kHeroHp);
        CastAction("{class: SkillAction_" + action + "}");
        EXPECT_EQ(HeroLoss(), hits ? 10 : 0) << action;
    }
    EXPECT_EQ(bystander->baseInfo->Hp(), 100);
}

// The cast ends at 0.3 s, before the blow and its effect fall due at 0.5 s. The one Mark left is
// the warning; a second would be the hit effect.
TEST_F(DamageActionsTest, ALateBlowDiesWithItsCastButItsWarningStays) {
    CastAction(R"({class: SkillAction_DoBoxDamage, lateTime: 0.5, boxDamageInfo: {atkP: 1, halfExtents: 2},
                   waringEffect: {Name: Mark}, lateTimeEffect: 0.5, effect: {Name: Mark}})",
               0.3f);
    RunSeconds(1);
    EXPECT_EQ(HeroLoss(), 0);
    EXPECT_EQ(EffectCount("Mark"), 1);
}

// Blows at 0, 0.3, 0.6 and 0.9 s fit into fKeepTime 1 and cost 40, though the cast ends at 0.1 s.
// The pause is longer than fKeepTime, so a clock that ran on would lose three.
TEST_F(DamageActionsTest, ARepeatingHitOutlastsItsCastAndWaitsOutAPause) {
    CastAction("{class: SkillAction_DoDamage, Range: 50, fKeepTime: 1, fInterval: 0.3}", 0.1f);
    EXPECT_EQ(HeroLoss(), 10);
    Pause(true);
    RunSeconds(2);
    EXPECT_EQ(HeroLoss(), 10);
    Pause(false);
    RunSeconds(2);
    EXPECT_EQ(HeroLoss(), 40);
}

// The first blow waits one EverTime, so 0.3 and 0.6 s give 20 by 0.7 s. Slowed to a tenth, the
// action would have seen 0.07 s and dealt none.
TEST_F(DamageActionsTest, PersistentDamageIgnoresASlowDownButNotAPause) {
    const auto ctx = CastAction("{class: SkillAction_PersistentDamage, Range: 50, Duration: 1, EverTime: 0.3}");
    ctx->self->SetTimeScale(0.1f);
    RunSeconds(0.7f);
    EXPECT_EQ(HeroLoss(), 20);
    Pause(true);
    RunSeconds(2);
    EXPECT_EQ(HeroLoss(), 20);
    Pause(false);
    RunSeconds(2);
    EXPECT_EQ(HeroLoss(), 30);
}

// Range 1 misses the hero and Range 30 finds him. One push of speed 10 for 0.5 s then takes him 5
// units, from z 20 to 25.
TEST_F(DamageActionsTest, RepelsThoseWhomTheLatestSelectorPicked) {
    const auto caster = AddCaster(R"([{LengthTime: 2, Actions: [
        {Action: &push {class: SkillAction_Repel, selectorCtxKey: near, speed: 10, duration: 0.5}},
        {Action: {class: SkillAction_Selector, selectors: [{ctxKey: near, Range: 1}]}},
        {ActionIndex: 1, Action: {class: SkillAction_Selector, selectors: [{}, {ctxKey: near, Range: 30}]}},
        {Action: *push}]}])");
    Cast(caster);
    RunSeconds(1);
    EXPECT_TRUE(IsNear(hero->Object()->Position(), {0, 0, 25}, 0.5f));
}

TEST_F(DamageActionsTest, GivesAndTakesBuffs) {
    // Lasts 9 s, so the hero's buff cannot have run out by itself when the Remove action is
    // checked after 1.1 s.
    Assets::Define("Test/Rage", "{class: BuffInfo_ChangeProp, TypeName: Rage, Duration: 9, MaxRepeatCount: 1}");
    BuffManager::Register(Assets::Load<BuffInfo>("Test/Rage"));
    const auto caster = AddCaster("[{use: Skills/Empower, with: {buffs: [Rage]}}]");
    Cast(caster);
    CastAction("{class: SkillAction_DoDamage, Range: 50, withBuffName: [Rage]}");
    RunSeconds(1.1f);
    EXPECT_TRUE(caster->buffAble->HasBuff("Rage") && hero->buffAble->HasBuff("Rage"));

    CastAction(
        "{class: SkillAction_ForBuff, forBuffList: [{actionType: Remove, targetType: Target, buffNames: [Rage]}]}");
    EXPECT_FALSE(hero->buffAble->HasBuff("Rage"));
}

TEST_F(DamageActionsTest, ScalesTheLatestEffectByTheDistance) {
    const auto ctx = Cast(AddCaster(R"([{LengthTime: 2, Actions: [{EffectIndex: 1, Action:
        {class: SkillAction_ScaleEffectByDistance, scaleK: [1, 2, 3], disK: 10, scaleAdd: 0.5}}]}])",
                                    {}, "effectPlayInfos: [{Name: Mark}]"));
    RunFrames(2);
    EXPECT_TRUE(IsNear(ctx->EffectHandles.at(0)->fxObject->LocalScale(), {6, 7, 8}));
}

}  // namespace
}  // namespace game::testing
