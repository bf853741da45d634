/*
 * Sets up a level with a passive hero, has the factory make enemies, and steps frames until they
 * reach a state or begin a cast. Time is counted in simulated frames, and each wait has a limit,
 * so an enemy that gets stuck fails a test instead of hanging it. Recycle joins these pieces to
 * give the same enemy a second life.
 */
#include "actors/enemies/enemy_fixture.h"

#include "foundation/tables/content_manager.h"
#include "foundation/types/level_difficulty.h"
#include "level/control/game_manager.h"
#include "level/tasks/kill_info.h"

namespace game::testing {

namespace {

// Goes past the player's own waking and damage handling to that of BaseEntity, and leaves the
// other handlers empty. Hits therefore still cost health, while nothing moves the hero but the
// tests.
class StillHero : public PlayerEntity {
public:
    void ReceiveDamage(const DamageReceiveInfo& info) override { BaseEntity::ReceiveDamage(info); }

private:
    void Awake() override { BaseEntity::Awake(); }
    void OnEnable() override {}
    void Start() override {}
    void Update() override {}
    void OnDisable() override {}
    void OnDestroy() override {}
};

}  // namespace

EnemyFixture::EnemyFixture() {
    ContentManager::Instance().LoadLevelProp(1, 1, LevelDifficulty::Normal);
    hero = AddFighter<StillHero, PlayerInfo>(tag::kPlayer, {-90, 0, -90});
    hero->baseInfo->SetMaxHp(kHeroHp);
    hero->baseInfo->SetHp(kHeroHp);
    SceneObject::Create("Level")->AddComponent<GameManager>()->playerEntity = hero;
    EventCenter::Addlistener(MyEventType::EnemyDeath, this, [this](Ref<BaseBossEntity>) { ++deaths; });
}

Ref<BaseBossEntity> EnemyFixture::Create(const std::string& name, Vec3 position, Shared<Creat> creat) {
    const auto spawn = MakeShared<KillObject>();
    spawn->position = position;
    Ref<BaseBossEntity> made;
    BossEntityFactory::CreateBossEntity(name, {spawn, creat}, [&made](Ref<BaseBossEntity> enemy) { made = enemy; });
    // The factory answers through the callback, perhaps some frames later. After ten frames
    // without an answer the result is null, which tests of a refused enemy rely on.
    for (int frame = 0; frame < 10 && !made; ++frame) RunFrames();
    return made;
}

void EnemyFixture::DefineDummy(const std::string& skills, const std::string& components) {
    DefinePooled("Dummy",
                 "{use: Enemies/Base, with: {id: 10001, skills: [" + skills + "]}, components: {" + components + "}}");
}

std::string EnemyFixture::Idle(float range, float cooldown) {
    return "{LengthTime: 0.5, Actions: [{Time: 0}], range: " + ToText(range) + ", CDTime: " + ToText(cooldown) + "}";
}

bool EnemyFixture::Reaches(Ref<BaseEntity> enemy, std::string_view state, float seconds) {
    for (float time = 0; time < seconds && enemy->FsmStateType() != state; time += kFrame) RunFrames();
    return enemy->FsmStateType() == state;
}

int EnemyFixture::Casting(Ref<BaseBossEntity> enemy) {
    for (int i = 0; i < Count(enemy->skillAble->skillInfo->skills); ++i) {
        if (enemy->skillAble->IsRunning(enemy->skillAble->GetSkill(i))) return i;
    }
    return -1;
}

int EnemyFixture::NextCast(Ref<BaseBossEntity> enemy) {
    const auto cast = [enemy]() -> Shared<SkillContext> {
        const int index = Casting(enemy);
        return index < 0 ? nullptr : enemy->skillAble->GetSkillHandle(enemy->skillAble->GetSkill(index))->ctx;
    };
    // Casts are told apart by their context, not their index, since the same skill may come twice
    // in a row. Holding the old context also keeps its address from being used again for the new
    // one.
    const Shared<SkillContext> before = cast();
    for (float time = 0; time < 15 && (!cast() || cast() == before); time += kFrame) RunFrames();
    return Casting(enemy);
}

void EnemyFixture::Wound(Ref<BaseEntity> enemy, float shareLeft) const {
    // The damage is whatever lies between the present health and the wanted share: at 90 of 100, a
    // share of 0.4 takes 50. Kill passes -1, which takes 190 and so leaves no doubt.
    enemy->ReceiveDamage({.damage = enemy->baseInfo->Hp() - shareLeft * enemy->baseInfo->MaxHp(), .fromEntity = hero});
}

void EnemyFixture::Recycle(Ref<BaseBossEntity> enemy) {
    Kill(enemy);
    ASSERT_TRUE(Reaches(enemy, BossStateType::UnActiveState, 8));
    // The pool has to hand back the very same object, or the caller would go on watching a dead
    // one.
    ASSERT_EQ(Bring(enemy->bossObjectName), enemy);
}

}  // namespace game::testing
