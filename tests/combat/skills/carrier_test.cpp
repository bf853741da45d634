/*
 * Follows single casts through the component that owns a caster's skills: the timed entries, the
 * stop, the cooldown and the release of the cast. Skills are written inline, the fixture casts
 * them at a hero, and the results show as lost health, live effects, log lines and callbacks. Much
 * of it concerns casts that end badly, through a missing target, a failing entry or the caster's
 * death halfway. In those cases no later entry may run and no effect may linger.
 */
#include "combat/effects/fx_handle.h"
#include "combat/skills/skill_fixture.h"

namespace game::testing {
namespace {

using CarrierTest = SkillFixture;

/// Takes 10 from the hero.
const std::string kHurt = "{class: SkillAction_DoDamage, Range: 50}";

TEST_F(CarrierTest, RunsItsTimeLineThenCoolsDown) {
    const auto caster = AddCaster("[{LengthTime: 1, CDTime: 2, Actions: [{Time: 0.5, Action: " + kHurt +
                                  "}, {Action: " + kHurt + "}, {Time: 1.5, Action: " + kHurt + "}]}]");
    const auto carrier = caster->skillAble;
    const auto skill = carrier->GetSkill(0);
    const auto ctx = Cast(caster);
    std::string heard;
    ctx->onStop += [&] { heard += carrier->IsCanUse(skill) ? "usable " : "stop "; };
    ctx->onComplete += [&] { heard += "complete "; };
    ctx->onKill += [&] { heard += "kill"; };
    // The entry without a time counts as time 0 and runs inside the cast itself, before a frame
    // has passed.
    EXPECT_EQ(HeroLoss(), 10);
    EXPECT_TRUE(carrier->IsRunning(skill));

    RunSeconds(1.5f);
    // The skill is not yet usable when onStop is called, so "stop" is heard rather than "usable".
    EXPECT_EQ(heard, "stop complete ");
    // The cast ended at 1 s, so 0.5 s of the 2 s cooldown have passed.
    EXPECT_NEAR(carrier->GetRemainingCD(skill), 1.5f, 0.05f);
    Cast(caster);
    EXPECT_TRUE(Logged("正在执行上一个技能"));
    // Stopping during the cooldown reports that state and does not cut it short.
    EXPECT_EQ(carrier->StopSkill(carrier->GetSkillHandle(skill), false), SkillRuningHandle::StateType::CD);

    const auto handle = carrier->GetSkillHandle(skill);
    // The cooldown ends at 1 + 2 = 3 s, and 3.1 s have now passed. onKill marks that end, and the
    // skill is usable again.
    RunSeconds(1.6f);
    EXPECT_EQ(HeroLoss(), 20) << "the entry after the end never fires";
    EXPECT_EQ(heard, "stop complete kill");
    EXPECT_TRUE(carrier->IsCanUse(skill));
    Cast(caster);
    EXPECT_THROW(carrier->StopSkill(handle, true), Error) << "an old handle must not reach the new cast";
}

TEST_F(CarrierTest, SharesOneCooldown) {
    const auto caster = AddCaster(R"([{LengthTime: 0.1, CDTime: 1, ShareCD: true, Actions: [{}]},
        {LengthTime: 0.1, CDTime: 9, ShareCD: true, Actions: [{}]}, {LengthTime: 0.1, CDTime: 0.5, Actions: [{}]}])");
    const auto carrier = caster->skillAble;
    Cast(caster, 0);
    RunSeconds(0.2f);
    // Skill 1 has not been cast, but it shares the cooldown that skill 0 started. Skill 2 does not
    // share and stays ready.
    EXPECT_FALSE(carrier->IsCanUse(1));
    EXPECT_EQ(carrier->GetFirstCanUseOrMinCDSkillByIndexs({0, 1, 2}), carrier->GetSkill(2));
    Cast(caster, 1);
    EXPECT_TRUE(Logged("共享CD冷却中"));

    Cast(caster, 2);
    RunSeconds(0.2f);
    // At 0.4 s, skill 2 is due at 0.2 + 0.1 + 0.5 = 0.8 and the shared ones at 0.1 + 1 = 1.1, so
    // skill 2 has the shortest wait.
    EXPECT_EQ(carrier->GetFirstCanUseOrMinCDSkillByIndexs({1, 0, 2}), carrier->GetSkill(2)) << "ready soonest";
    EXPECT_EQ(carrier->GetFirstCanUseOrMinCDSkillByIndexs({1, 0}), carrier->GetSkill(1)) << "first of a tie";
    RunSeconds(0.8f);
    // At 1.2 s the shared cooldown is over. It lasted the 1 s of the skill that was cast, not the
    // 9 s of skill 1.
    EXPECT_TRUE(carrier->IsCanUse(1));
}

TEST_F(CarrierTest, ChoosesInTurnAndMeasuresRange) {
    const auto carrier = AddCaster("[{range: 20}, {range: 19}, {}]")->skillAble;
    carrier->useSkillListType = SkillAble::UseSkillListType::SortSkillIgnoreCD;
    carrier->skillSortIndexs = {2, 0};
    // The order list holds skill indices and starts over at its end: 2, 0, then 2 again.
    for (const int index : {2, 0, 2}) EXPECT_EQ(carrier->GetSortSkill(), carrier->GetSkill(index));

    const auto ctx = carrier->CreateContext(hero);
    // Skill 1, with a range of 19, falls short of the hero where 20 reaches. Skill 2 gives no
    // range and counts as in range.
    for (const int index : {0, 1, 2}) EXPECT_EQ(carrier->IsInRange(carrier->GetSkill(index), ctx), index != 1);
    EXPECT_THROW(carrier->StartSkill(0, ctx), Error) << "it has no entries";
    EXPECT_FALSE(AddCaster("[]")->skillAble->GetSortSkill());
}

TEST_F(CarrierTest, ItsTimeScaleReachesWhatACastStartsLater) {
    const auto caster = AddCaster(R"([{LengthTime: 1, Actions: [{Time: 0.2, Action:
        {class: SkillAction_DoSphereDamage, lateTime: 0.5, damageInfo: {range: 5, atk: 1}}}]}])");
    caster->SetTimeScale(0.5f);
    Cast(caster);
    // At half time the entry comes at 0.4 s and its delay of 0.5 takes 1 s, so the damage is due
    // at 1.4 s. The run stops before that, and the pause must not use up the rest.
    RunSeconds(1.2f);
    Pause(true);
    RunSeconds(5);
    EXPECT_EQ(HeroLoss(), 0);
    Pause(false);
    RunSeconds(0.2f);
    EXPECT_EQ(HeroLoss(), 10);
    // The cast itself is stretched as well: its length of 1 lasts 2 s.
    EXPECT_TRUE(caster->skillAble->IsRunning(caster->skillAble->GetSkill(0)));
}

TEST_F(CarrierTest, EndsItsEffectsAndSurvivesAMissingOne) {
    const auto caster = AddCaster(
        "[{name: Zap, LengthTime: 5, Actions: [{EffectIndex: 1}, {EffectIndex: 1, "
        "IgnoreEffectHandle: true}, {EffectIndex: 1, EffectOnActionPlay: true}, "
        "{EffectIndex: 3, Action: " +
            kHurt + "}]}]",
        {}, "effectPlayInfos: [{Name: Mark}]");
    Cast(caster);
    // EffectIndex counts from 1, with the log giving the position from 0: index 3 is reported as
    // 2. The missing effect does not keep the entry's action from running.
    EXPECT_TRUE(Logged("[SkillManager] Skill Effect Not Found Name:Zap Index:2"));
    EXPECT_EQ(HeroLoss(), 10);
    // The third entry waits for an action to play its effect with, and it has none, so two marks
    // appear.
    EXPECT_EQ(EffectCount("Mark"), 2);
    caster->Object()->SetActive(false);
    // Switching the caster off ends the effect that the cast keeps a handle on. The one marked
    // IgnoreEffectHandle lives on.
    EXPECT_EQ(EffectCount("Mark"), 1);
}

TEST_F(CarrierTest, ACastWithoutATargetNeedsOneOnlyForWhatItPlacesByTheTarget) {
    struct Case {
        std::string placement;
        bool needsTarget;
    };
    const Case cases[] = {
        {"PositionRelativeType: Self, RotationRelativeType: Self", false},
        {"PositionRelativeType: WorldRelativePosition", false},
        // A followed node reads neither relative type.
        {"Parent: SelfPosition, PositionRelativeType: Target, RotationRelativeType: Target", false},
        {"PositionRelativeType: TargetPosition", true},
        {"RotationRelativeType: Target", true},
        {"Parent: Target", true},
        {"Parent: TargetPosition", true},
        // An effect holder is the caster's own node, and it is placed there whatever the rest says, except that a
        // followed target still moves it.
        {"iEffectHolderIndex: 1, Parent: Target", false},
        {"iEffectHolderIndex: 1, Parent: TargetPosition", true},
        {"iEffectHolderIndex: 1, PositionRelativeType: Target, RotationRelativeType: TargetPosition", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placement);
        // The hero keeps the wounds of earlier cases, so damage is measured from here.
        const float lossBefore = HeroLoss();
        const auto caster =
            AddCaster("[{LengthTime: 5, Actions: [{EffectIndex: 1, Action: " + kHurt + "}]}]", {5, 0, 0},
                      "effectPlayInfos: [{Name: Mark, Position: [0, 0, 2], " + c.placement + "}]");
        const Ref<SceneObject> holder = caster->Object()->Find("Model");
        // The holder index counts from 1 as well, so 1 picks this first node.
        caster->traSkill1TipPos = {holder};
        const auto ctx = caster->skillAble->CreateContext(nullptr);
        if (c.needsTarget) {
            std::string refusal;
            try {
                caster->skillAble->StartSkill(0, ctx);
            } catch (const Error& error) {
                refusal = error.what();
            }
            EXPECT_THAT(refusal, ::testing::HasSubstr("the skill has no target"));
            // The effect is placed before the action runs, so a refusal there also keeps the entry
            // from doing harm.
            EXPECT_EQ(HeroLoss(), lossBefore);
            continue;
        }
        caster->skillAble->StartSkill(0, ctx);
        ASSERT_EQ(ctx->EffectHandles.size(), 1u);
        EXPECT_EQ(HeroLoss(), lossBefore + 10) << "the entry goes on to its action";
        RunSeconds(0.1f);
        const Ref<SceneObject> effect = ctx->EffectHandles.front()->fxGameObject();
        ASSERT_TRUE(effect);
        // The offset of 2 along z is added to the caster's place at x 5.
        if (c.placement.starts_with("PositionRelativeType: Self")) EXPECT_TRUE(IsNear(effect->Position(), {5, 0, 2}));
        if (c.placement.starts_with("iEffectHolderIndex")) {
            EXPECT_EQ(effect->Parent(), holder);
            EXPECT_TRUE(IsNear(effect->Position(), holder->Position()));
        }
        // Ends this case's cast, whose length of 5 s would otherwise carry it into the cases that
        // follow.
        caster->skillAble->StopAllSkill(true);
    }

    // An action's own effects are played by the target's node, however they are placed.
    const auto blaster = AddCaster(
        "[{LengthTime: 5, Actions: [{Action: {class: SkillAction_DoSphereDamage, damageInfo: {atk: 1, range: 50}, "
        "waringEffect: {Name: Mark, PositionRelativeType: Self, RotationRelativeType: Self}}}]}]",
        {5, 0, 0});
    try {
        blaster->skillAble->StartSkill(0, blaster->skillAble->CreateContext(nullptr));
        // Reached just when StartSkill returns normally. Without it, a call that does not throw
        // would pass unnoticed.
        ADD_FAILURE() << "a warning placed by the caster played without a target";
    } catch (const Error& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr("the skill has no target"));
    }
}

TEST_F(CarrierTest, ReportsAFailingEntryAndDropsTheCast) {
    const auto caster = AddCaster("[{name: Swarm, LengthTime: 5, Actions: [{Time: 0.1, Action: " + kHurt +
                                  "}, {Action: {class: SkillAction_UAVUseSkill}}]}]");
    // The second entry, at time 0, throws out of the cast. The first is due at 0.1 s and must be
    // dropped with it, which the missing damage shows.
    EXPECT_THROW(Cast(caster), Error);
    EXPECT_TRUE(Logged(", Swarm, Action:Element 1"));
    EXPECT_TRUE(Logged("UAVControlCenter == null"));
    RunSeconds(0.5f);
    EXPECT_EQ(HeroLoss(), 0);
    // A cast that failed this way leaves the skill usable, neither running nor cooling down.
    EXPECT_TRUE(caster->skillAble->IsCanUse(0));
}

TEST_F(CarrierTest, ACasterThatDiesInsideItsOwnActionDoesNoMore) {
    // At time 0 the caster dies while the cast is still starting, and at 0.1 during a later
    // update. The two paths must stop the following entries alike, including the one due at the
    // same moment.
    for (const std::string time : {"0", "0.1"}) {
        const auto caster = AddCaster("[{LengthTime: 5, CDTime: 1, Actions: [{Time: " + time +
                                      ", Action: {class: SkillAction_KillSelf}}, {Time: " + time +
                                      ", Action: " + kHurt + "}, {Time: 0.3, Action: " + kHurt + "}]}]");
        // Keeps just a weak reference, as the returned shared pointer dies with this statement.
        // The check below can then tell whether the cast has been released.
        const Ref<SkillContext> ctx = *Cast(caster);
        RunSeconds(0.5f);
        EXPECT_EQ(caster->baseInfo->Hp(), 0);
        EXPECT_EQ(HeroLoss(), 0);
        EXPECT_FALSE(ctx) << "nothing holds the cast any more";
    }
}

TEST_F(CarrierTest, WhatAnActionStartsAfterItsCastersDeathIsCancelled) {
    const auto caster = AddCaster(R"([{LengthTime: 5, Actions: [{Action: {class: SkillAction_DoSphereDamage,
        postionRelative: Self, damageInfo: {range: 50, atk: 1}, lateTimeEffect: 0.1, effect: {Name: Mark}}}]}])");
    // Called while the hero is being hurt, so the caster dies in the middle of its own damage
    // action. The action then goes on to its effect, due 0.1 s later, which has to be cancelled.
    // The damage already done stands.
    hero->CloseHpAction += [&] { Hit(nullptr, caster, 500); };
    Cast(caster);
    RunSeconds(0.3f);
    EXPECT_EQ(HeroLoss(), 10);
    EXPECT_EQ(EffectCount("Mark"), 0);
}

TEST_F(CarrierTest, AListOwnsTheSkillsThatItNamesByAddress) {
    const auto carrier = AddCaster("[Skills/Strike, Skills/Strike]")->skillAble;
    AddCaster("[Skills/Strike]");
    // Naming one address twice gives two separate skills, so they do not share their state.
    EXPECT_NE(carrier->GetSkill(0), carrier->GetSkill(1));
    // The skills refer to this carrier's own data, even after a second caster has loaded the same
    // address.
    EXPECT_EQ(carrier->GetSkill(0)->SkillInfo, carrier->skillInfo.Get());
}

}  // namespace
}  // namespace game::testing
