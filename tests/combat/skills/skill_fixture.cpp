/*
 * Builds the level, the hero and the casters from text, and starts skills at the hero. CastAction
 * writes a one-skill list, AddCaster turns it into a fighter, and Cast starts it and returns its
 * context.
 */
#include "combat/skills/skill_fixture.h"

namespace game::testing {

SkillFixture::SkillFixture() {
    SceneObject::Create("Level")->AddComponent<GameManager>();
    hero = AddPlayer({0, 0, 20});
    hero->baseInfo->SetMaxHp(kHeroHp);
    hero->baseInfo->SetHp(kHeroHp);
    // Flies straight and touches nobody.
    DefinePooled("Dud", "components: {FlyingStraightLineObject: {hitTargetTags: [Nobody]}}");
    DefinePooled("Mark", "{}");
}

// Caster::Awake fetches SkillAble, so it must be among these components. An empty `more` leaves a
// trailing comma, which a YAML flow mapping allows.
Ref<Caster> SkillFixture::AddCaster(const std::string& skills, Vec3 position, const std::string& more) {
    return AddFighter<Caster>(tag::kBoss, position,
                              "children: [{name: Model, use: Kit/People/Cast/Punk}]\n"
                              "components: {PlayerAnimator: {}, SkillAble: {skillInfo: {skills: " +
                                  skills + ", " + more + "}}}");
}

Shared<SkillContext> SkillFixture::Cast(Ref<Caster> caster, int index) {
    const Shared<SkillContext> ctx = caster->skillAble->CreateContext(hero);
    caster->skillAble->StartSkill(index, ctx);
    return ctx;
}

Shared<SkillContext> SkillFixture::CastAction(const std::string& action, float length) {
    return Cast(AddCaster("[{LengthTime: " + ToText(length) + ", Actions: [{Action: " + action + "}]}]"));
}

}  // namespace game::testing
