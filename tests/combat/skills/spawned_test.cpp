/*
 * Checks objects that a skill or a shot leaves in the level: damaging areas, a beam, a totem with
 * a skill of its own, a bomb and a whirlwind. Many come from a pool, so the tests follow them
 * through handles and check that they end on time, wait out a pause and are not ended by a former
 * owner.
 */
#include "actors/hero/player_entity.h"
#include "combat/effects/effect_manager.h"
#include "combat/projectiles/flying_object.h"
#include "combat/skills/areas/sustained_damage_range_capule.h"
#include "combat/skills/skill_fixture.h"

namespace game::testing {
namespace {

using SpawnedTest = SkillFixture;

const std::string kAtAim = "PositionRelativeType: WorldRelativePosition";

std::string Create(const std::string& effect) {
    return "{class: SkillAction_CreateEntityCreateObject, createInfo: {Name: " + effect + ", " + kAtAim + "}}";
}

// The shot flies 14 units in 0.14 s and leaves the area 6 from the hero, after the cast has ended
// at 0.1 s. The first blow of 20 waits one damageSpace, and 2.1 s hold four, at 0.5, 1, 1.5 and 2
// s.
TEST_F(SpawnedTest, AnAreaLeftByAShotHurtsAtIntervalsPausesAndEnds) {
    DefinePooled("Patch",
                 "components: {SustainedDamageRangeSphere: {range: 9, damageSpace: 0.5, lenght: 2.1, atkP: 2}}");
    CastAction(R"({class: SkillAction_FlyinObject, ObjectName: Dud, Speed: 100, MaxDuration: 0.14, AtkRange: 0,
                   hitCreateObject: {Name: Patch, PositionRelativeType: SelfPosition}})",
               0.1f);
    RunSeconds(0.8f);
    EXPECT_EQ(HeroLoss(), 20);
    Pause(true);
    RunSeconds(3);
    EXPECT_EQ(HeroLoss(), 20);
    Pause(false);
    RunSeconds(3);
    EXPECT_EQ(HeroLoss(), 80);
    EXPECT_EQ(EffectCount("Patch"), 0);
}

TEST_F(SpawnedTest, ABeamTurnsWithItsCasterAndEndsWithTheCast) {
    const auto ctx = CastAction(Create("FX_area_beam"), 1.2f);
    const auto beam = ctx->EffectHandles.at(0)->fxObject->GetComponent<SustainedDamageRangeCapule>();
    RunSeconds(0.6f);
    EXPECT_EQ(HeroLoss(), 12);
    ctx->SelfNode()->SetForward(kRight);
    RunSeconds(0.4f);
    // The beam has swung from the hero to +x, so the 0.4 s after the turn add no loss.
    EXPECT_TRUE(IsNear(beam->endPosition, {50, 4, 0}));
    EXPECT_EQ(HeroLoss(), 12);
    RunSeconds(0.4f);
    EXPECT_FALSE(beam->Object()->IsActive());
}

TEST_F(SpawnedTest, TheEndOfACastLeavesAloneAnAreaThatThePoolHasPassedOn) {
    DefinePooled("Patch", "components: {SustainedDamageRangeSphere: {range: 9, damageSpace: 1, atkP: 1}}");
    const auto first = CastAction(Create("Patch"), 0.5f);
    const Ref<SceneObject> patch = first->EffectHandles.at(0)->fxObject;
    first->EffectHandles.at(0)->Complete();
    // The rest means something only if the second cast gets the same object. The first cast ends
    // at 0.5 s, and ending the object again then would stop the blow due at 1 s.
    ASSERT_EQ(CastAction(Create("Patch"))->EffectHandles.at(0)->fxObject, patch);
    RunSeconds(1.1f);
    EXPECT_EQ(HeroLoss(), 10);
}

/// A hero who does nothing but stand there.
class IdleHero : public PlayerEntity {
public:
    // Skips PlayerEntity's own set-up; the empty overrides below do the same for the rest of its
    // life cycle.
    void Awake() override { BaseEntity::Awake(); }
    void OnEnable() override {}
    void Start() override {}
    void Update() override {}
    void OnDisable() override {}
    void OnDestroy() override {}
    void ReceiveDamage(const DamageReceiveInfo& info) override { BaseEntity::ReceiveDamage(info); }
};

TEST_F(SpawnedTest, TwoCastersEachArmTheirOwnBox) {
    MoveHero({0, 0, 60});
    const Vec3 places[] = {{-30, 0, 0}, {30, 0, 0}};
    // Both casters run this one asset, so anything it kept for a single cast would be overwritten
    // by the second caster.
    Assets::Define("Test/Arm", "class: SkillAction_FlyinObject06061");
    std::vector<Ref<BaseEntity>> victims;
    for (const Vec3& place : places) {
        victims.push_back(AddFighter<IdleHero>(tag::kPlayer, place + Vec3(8, 0, 0)));
        Cast(AddCaster("[{LengthTime: 1, Actions: [{EffectIndex: 1, EffectOnActionPlay: true, Action: Test/Arm}]}]",
                       place, "effectPlayInfos: [{Name: FX_area_wall, PositionRelativeType: SelfPosition}]"));
    }
    RunSeconds(2);
    for (const auto& victim : victims) EXPECT_EQ(victim->baseInfo->Hp(), 94);
    EXPECT_EQ(EffectCount("FX_area_wall"), 0);
}

TEST_F(SpawnedTest, AnEffectCastsItsOwnSkillWithTheCastersAttack) {
    DefinePooled("Totem",
                 R"(components: {BaseInfo: {}, ECOEntity: {onCreateUseSkill: 0}, SkillAble: {skillInfo: {skills:
        [{LengthTime: 9, Actions: [{Time: 0.5, Action: &hurt {class: SkillAction_DoDamage, Range: 5}},
                                   {Time: 1.5, Action: *hurt}]}]}}})");
    const auto caster = AddCaster("[{LengthTime: 1, Actions: [{Action: " + Create("Totem") + "}]}]");
    caster->baseInfo->SetAtk(70);
    Cast(caster);
    Pause(true);
    RunSeconds(2);
    EXPECT_EQ(HeroLoss(), 0);
    Pause(false);
    RunSeconds(2);
    // The blow at 0.5 s lands with the caster's 70. The one at 1.5 s does not, since the totem
    // goes when the caster's 1 s cast ends.
    EXPECT_EQ(HeroLoss(), 70);
}

TEST_F(SpawnedTest, PlacesAScaledObjectAndStartsItsBehaviour) {
    DefinePooled("Pylon", R"(components: {FlyingInterpolationObject: {delayComplete: 0.7},
                                          SustainedDamageRangeSphere: {range: 3, damageSpace: 0.3, atkP: 1}})");
    CastAction(R"({class: SkillAction_FlyingObjectToEndPos, fOwnerDistance: 18, fScale: 2,
                   flySetting: {ObjectName: Pylon, Speed: 0.02, isHitOnComplete: false}})");
    RunSeconds(2);
    // Two blows, at 0.3 and 0.6 s, fit in before delayComplete ends it at 0.7 s.
    EXPECT_EQ(HeroLoss(), 20);
    EXPECT_TRUE(Flights().empty());
}

TEST_F(SpawnedTest, AClusterBombBurstsIntoShotsOfItsOwn) {
    Cast(AddCaster("[{use: Skills/Lob, with: {shot: EnemyClusterBomb}}]"));
    RunSeconds(2);
    EXPECT_EQ(Count(Flights()), 6);
    EXPECT_EQ(HeroLoss(), 10);
}

// It lives between 6.1 and 7.1 s of unpaused time, so the pause of 9 s would outlast it if its
// clock ran on.
TEST_F(SpawnedTest, AWhirlwindRoamsPausesAndGoesBackToThePool) {
    Cast(AddCaster("[Skills/Whirlwind]"));
    RunSeconds(2.6f);
    const Ref<SceneObject> wind = Flights().at(0)->GetFlyingObject()->Object();
    Pause(true);
    const Vec3 halted = wind->Position();
    EXPECT_GT(Distance(halted, {0, 0, 20}), 1);
    RunSeconds(9);
    EXPECT_TRUE(IsNear(wind->Position(), halted));
    Pause(false);
    RunSeconds(3.5f);
    EXPECT_TRUE(wind->IsActive());
    RunSeconds(1);
    EXPECT_FALSE(wind->IsActive());
    EXPECT_TRUE(Flights().empty());
}

TEST_F(SpawnedTest, AWhirlwindWithoutAPathKeepsTryingWithoutRecursing) {
    MoveHero({0, 0, 150});
    Cast(AddCaster("[Skills/Whirlwind]"));
    RunSeconds(8);
    EXPECT_GT(HeroLoss(), 50);
    // Eight seconds are longer than the roaming whirlwind lived, so none may be left.
    EXPECT_TRUE(Flights().empty());
}

}  // namespace
}  // namespace game::testing
