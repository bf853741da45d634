/*
 * Runs the ready-made attacks through one shared check, then tests skills that bring new enemies
 * into the level. The attack check is the same for the listed names: no harm in the first half
 * second, some harm later, and no flights or effects left at the end. The summoning tests read the
 * level's own count and list of enemies, so the level data has to be loaded before they cast.
 */
#include "combat/effects/effect_manager.h"
#include "combat/skills/skill_fixture.h"
#include "engine/scene/scenes.h"
#include "foundation/pools/object_pool.h"
#include "foundation/tables/content_manager.h"
#include "foundation/types/level_difficulty.h"

namespace game::testing {
namespace {

/// The ready-made attacks, each against a hero who stands still at the edge of its range.
class AttacksTest : public SkillFixture, public ::testing::WithParamInterface<const char*> {
protected:
    Ref<Caster> CastAttack() {
        const auto caster = AddCaster(Format("[Skills/{0}]", GetParam()));
        // The range is read from the loaded skill, so the caster has to exist before the hero can
        // be placed at the edge of its reach.
        MoveHero({caster->skillAble->GetSkill(0)->range, 0, 0});
        Cast(caster);
        return caster;
    }
};

TEST_P(AttacksTest, GivesNoticeHurtsAndLeavesNothingBehind) {
    CastAttack();
    RunSeconds(0.5f);
    EXPECT_EQ(HeroLoss(), 0);
    // The wait covers the slowest attack with its aftermath, as the leftovers are checked at the
    // same moment as the damage.
    RunSeconds(8);
    EXPECT_GT(HeroLoss(), 0);
    EXPECT_TRUE(Flights().empty());
    EXPECT_TRUE(EffectManager::AllHandles().empty());
}

// A name is used twice: in the asset address that the caster loads, and as the suffix of the test.
// GoogleTest allows just letters, digits and underscores there, so a new entry must keep to them.
INSTANTIATE_TEST_SUITE_P(Kinds, AttacksTest,
                         ::testing::Values("Strike", "Slam", "Blast", "Explode", "FireWall", "Shot", "Volley", "Fan",
                                           "Ricochet", "Weave", "Boomerang", "Beam", "Lob", "Shower", "Whirlwind",
                                           "Eruption", "Dash", "Leap", "Combo", "Spin", "Dart", "Spray", "Sprinkler",
                                           "Carpet", "Pylon", "Burrow"),
                         [](const auto& info) { return std::string(info.param); });

class CallingTest : public SkillFixture {
protected:
    CallingTest() { ContentManager::Instance().LoadLevelProp(1, 1, LevelDifficulty::Normal); }
};

TEST_F(CallingTest, ASummonIsCountedUntilItHasArrived) {
    const auto level = GameManager::Instance();
    CastAction("{class: SkillAction_CreateNewEntity, entityName: Punk, posOffset: [5, 0, 0]}", 0.01f);
    // The enemy is counted as on its way before it joins the list. Code that asks whether enemies
    // remain has to look at both, or it would miss one that is still arriving.
    EXPECT_EQ(level->OnCreatingBossCount, 1);
    RunSeconds(0.2f);
    EXPECT_EQ(level->OnCreatingBossCount, 0);
    EXPECT_TRUE(IsNear(level->allBossList.at(0)->Object()->Position(), {5, 0, 0}));

    Cast(AddCaster("[{use: Skills/SummonPair, with: {enemy: Punk}}]"));
    Cast(AddCaster("[{use: Skills/Summon, with: {enemy: Punk}}]"));
    RunSeconds(1.2f);
    // One from the first cast, two from the pair and one from the single summon make 4.
    EXPECT_EQ(Count(level->allBossList), 4);
}

TEST_F(CallingTest, NobodyIsSummonedBehindAWall) {
    // The wall is centred at x 4 and 1 thick, so its near face is at 3.5 and the wanted spot at 7
    // lies behind it. The enemy has to appear on the caster's side, here below x 2.
    Assets::Define("Wall", "{tag: Obstacle, position: [4, 0, 0], components: {BoxCollider: {size: [1, 24, 60]}}}");
    Instantiate(Assets::LoadTemplate("Wall"));
    CastAction("{class: SkillAction_CreateNewEntity, entityName: Punk, posOffset: [7, 0, 0]}", 0.01f);
    RunSeconds(0.2f);
    EXPECT_LT(GameManager::Instance()->allBossList.at(0)->Object()->Position().x, 2);
}

TEST_F(CallingTest, ATransformedCasterWaitsOutOfSightUntilItsNewFormDies) {
    const auto caster = AddCaster("[{use: Skills/Transform, with: {enemy: Punk}}]", {3, 0, 0});
    // The name under which the caster's object goes back to the pool, which the last check uses to
    // fetch it.
    caster->bossObjectName = "Punk";
    Cast(caster);
    RunSeconds(1.2f);
    // The caster is not destroyed but put away: moved to 50 below its place and switched off,
    // while the new form takes the spot where it stood.
    EXPECT_TRUE(IsNear(caster->Object()->Position(), {3, -50, 0}));
    const auto newForm = Scenes::FindComponents<BaseBossEntity>().back();
    EXPECT_TRUE(IsNear(newForm->Object()->Position(), {3, 0, 0}));
    EXPECT_FALSE(caster->Object()->IsActive());

    std::vector<Ref<BaseBossEntity>> reported;
    // The listener is kept in a variable because the same action has to be passed for removal. It
    // writes to a local list, so it must be removed before the test ends.
    const Action<Ref<BaseBossEntity>> report{this, [&](Ref<BaseBossEntity> enemy) { reported.push_back(enemy); }};
    EventCenter::Addlistener(MyEventType::EnemyDeath, report);
    // The death of the new form is reported under the original caster, which is the enemy that the
    // level knows.
    newForm->onDeathAction();
    EventCenter::Removelistener(MyEventType::EnemyDeath, report);
    EXPECT_EQ(reported, std::vector<Ref<BaseBossEntity>>{caster}) << "or its wave would never end";
    EXPECT_EQ(ObjectPool::Instance().GetObject("Punk", "Enemies/Street/Punk"), caster->Object());
}

}  // namespace
}  // namespace game::testing
