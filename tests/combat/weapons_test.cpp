/*
 * Fires the hero's ranged weapon and checks the attack cycle, the paths of the bullets and who is
 * hurt. A test loads a bullet type, may set counts on the pattern that Load returns, and shoots in
 * one of two ways: StartAtk runs a timed cycle with aiming and a callback, while UserShooting goes
 * straight to the shot. Dummies in the way note the blows they take.
 */
#include "actors/animation/player_animator.h"
#include "actors/enemies/boss_childer.h"
#include "actors/hero/player_entity.h"
#include "combat/projectiles/flying_object_manager.h"
#include "combat/weapons/remote_attack.h"
#include "combat/weapons/remote_attack_base.h"
#include "engine/animation/animator.h"
#include "support/arena_fixture.h"

namespace game::testing {
namespace {

/// A hero who does nothing unless told.
class Shooter : public PlayerEntity {
    void Awake() override { BaseEntity::Awake(); }
    void OnEnable() override {}
    void Start() override {}
    void Update() override {}
    void OnDisable() override {}
    void OnDestroy() override {}
};

/// Notes the blows that it takes.
class Dummy : public BaseEntity {
public:
    // Does not call the base, so no health is lost and a Dummy outlasts any number of blows. The
    // two lists grow together, so equal indexes mean the same blow.
    void ReceiveDamage(const DamageReceiveInfo& info) override {
        damage.push_back(RoundToInt(info.damage));
        knockBacks.push_back(info.RepleMotion.has_value());
    }

    std::vector<int> damage;
    std::vector<bool> knockBacks;  ///< Only a blow that runs the hero's buffs knocks back.
};

constexpr const char* kShooter = R"(
components: {PlayerAnimator: {}}
animator:
  entry: Stand
  states:
    Stand: {length: 1, loop: true}
    Atk01: {clip: {length: 0.8}, clipName: GunAtk}
children:
  - {name: Gun, position: [0, 4, 1], children: [{name: Muzzle, position: [0, 0, 2]}]}
)";

using Damage = std::vector<int>;
using Flags = std::vector<bool>;

class Weapons : public ArenaFixture {
protected:
    Weapons() {
        hero = AddFighter<Shooter, PlayerInfo>(tag::kPlayer, {}, kShooter);
        // With an attack of 100, the damage that a Dummy notes reads as per cent.
        hero->baseInfo->SetAtk(100);
        weapon = hero->Object()->AddComponent<RemoteAttack>();
        weapon->baseEntity = hero;
        weapon->BindWeapon(hero->Object()->At("Gun"));
        Load(BulletType::Ordinary);
    }

    // Returns the pattern of the weapon just loaded; take a new reference after each Load.
    RemoteAttackBase& Load(BulletType bullets) {
        weapon->Load(WeaponType::AK, bullets);
        return *weapon->remoteAttackBase;
    }
    Ref<Dummy> AddDummy(float x, float z) { return AddFighter<Dummy>(tag::kBoss, {x, 0, z}); }
    void ShootAndWait() {
        weapon->UserShooting();
        RunSeconds(1);
    }
    static const auto& Bullets() { return FlyingObjectManager::AllHandles(); }
    float AnimatorSpeed() const { return hero->animator->animator->Speed(); }

    Ref<Shooter> hero;
    Ref<RemoteAttack> weapon;
};

// The 0.8 s clip at speed 1.6 takes 0.5 s, which is the cycle checked at 0.45 and 0.55 s. A start
// within the cycle is refused: its callback runs at once and no second bullet leaves.
TEST_F(Weapons, ACycleStretchesTheClipFiresOnceAndCallsBackAtItsEnd) {
    int ends = 0;
    int refusals = 0;
    weapon->StartAtk(nullptr, [&] { ++ends; });
    weapon->StartAtk(nullptr, [&] { ++refusals; });
    EXPECT_FLOAT_EQ(AnimatorSpeed(), 1.6f);
    EXPECT_EQ(refusals, 1);
    ASSERT_EQ(Count(Bullets()), 1);
    EXPECT_TRUE(IsNear(Bullets().at(0)->StartPosition, {0, 4, 3}));
    EXPECT_EQ(EffectCount("GunMuzzle"), 1);

    RunSeconds(0.45f);
    EXPECT_FALSE(weapon->IsCanAttack());
    RunSeconds(0.1f);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(weapon->IsCanAttack());
    EXPECT_EQ(AnimatorSpeed(), 1);
}

// The boomerang leaves some time into the cycle. Stopped at 0.05 s it has not left, so the weapon
// is free at once. Stopped at 0.3 s, after the shot, the weapon is shown again but stays locked
// until the full 0.5 s have passed. Stopping twice must change nothing.
TEST_F(Weapons, BreakingOffCostsTheRestOfTheCycleOnlyAfterTheShot) {
    weapon->StopAtk();
    EXPECT_EQ(AnimatorSpeed(), 1);

    Load(BulletType::Boomerang);
    const auto start = [&] { weapon->StartAtk(nullptr, [] { ADD_FAILURE() << "a broken cycle called back"; }); };
    start();
    RunSeconds(0.05f);
    weapon->StopAtk();
    EXPECT_TRUE(weapon->IsCanAttack());
    RunSeconds(0.2f);
    EXPECT_TRUE(Bullets().empty());

    start();
    RunSeconds(0.3f);
    EXPECT_EQ(Count(Bullets()), 1);
    EXPECT_FALSE(weapon->weapon->IsActive());
    weapon->StopAtk();
    weapon->StopAtk();
    EXPECT_TRUE(weapon->weapon->IsActive());
    RunSeconds(0.15f);
    EXPECT_FALSE(weapon->IsCanAttack());
    RunSeconds(0.1f);
    EXPECT_TRUE(weapon->IsCanAttack());
}

// The aim passes 0.8 to the left of the chosen point. Of the two points the second is nearer,
// about 3.2 against 5, and its height is left out. The second call falls into the running cycle,
// yet still turns the hero.
TEST_F(Weapons, TheHeroAimsJustBesideTheNearestPointOfItsTarget) {
    const auto target = AddDummy(-20, 0);
    weapon->StartAtk(target, {});
    EXPECT_TRUE(IsNear(hero->Object()->Forward(), Normalized(Vec3(-20, 0, -0.8f))));

    target->traRecvAttack = target->vecTraRecvAttack = {Spawn("position: [0, 0, 5]"), Spawn("position: [3, 1, 0]")};
    weapon->StartAtk(target, {});
    EXPECT_TRUE(IsNear(hero->Object()->Forward(), Normalized(Vec3(3, 0, 0.8f))));
}

// One oblique line means a bullet on each side, hence two blows of 80. The notes are emptied after
// each case because the target stays the same.
TEST_F(Weapons, LinesShareTheDamageAndOnlyTheFirstIsTheMainOne) {
    const struct {
        int forward, oblique;
        Damage damage;
    } cases[] = {{1, 0, {100}},         {2, 0, {70, 70}}, {4, 0, {60, 60, 60}},
                 {1, 1, {100, 80, 80}}, {0, 0, {}},       {1, 3, {100, 70, 70, 70, 70}}};
    const auto target = AddDummy(0, 4);
    for (const auto& [forward, oblique, damage] : cases) {
        RemoteAttackBase& pattern = Load(BulletType::Ordinary);
        pattern.forwardTrajectoryCount = forward;
        pattern.ObliqueTrajectoryCount = oblique;
        ShootAndWait();
        Flags knockBacks(damage.size());
        // Calling front() on an empty list is undefined, and the case without lines expects no
        // blows.
        if (!damage.empty()) knockBacks.front() = true;
        EXPECT_EQ(std::exchange(target->damage, {}), damage);
        EXPECT_EQ(std::exchange(target->knockBacks, {}), knockBacks);
    }
}

TEST_F(Weapons, LinesSpreadInTheHerosAxesButSlantAlongTheWorldsZ) {
    RemoteAttackBase& pattern = Load(BulletType::Ordinary);
    pattern.forwardTrajectoryCount = 2;
    pattern.ObliqueTrajectoryCount = 1;
    hero->Object()->SetForward(kRight);
    weapon->UserShooting();
    ASSERT_EQ(Count(Bullets()), 4);
    // Facing +x, the hero has +z on his left, so the left bullet comes first. Two forward bullets
    // and one oblique pair make four.
    EXPECT_TRUE(IsNear(Bullets().at(0)->StartPosition, {3, 4, 0.4f}));
    EXPECT_TRUE(IsNear(Bullets().at(1)->StartPosition, {3, 4, -0.4f}));
    EXPECT_TRUE(IsNear(Bullets().at(2)->Dirction, {1, 0, -0.4f}));
}

// A rapidlyFireCount of 2 adds two volleys to the first, and they still leave after StopAtk.
TEST_F(Weapons, LaterVolleysFollowABrokenOffAttackWithoutTheHerosBuffs) {
    Load(BulletType::Ordinary).rapidlyFireCount = 2;
    const auto target = AddDummy(0, 20);
    weapon->StartAtk(nullptr, {});
    weapon->StopAtk();
    EXPECT_EQ(Count(Bullets()), 1);
    RunSeconds(0.4f);
    EXPECT_EQ(target->knockBacks, (Flags{true, false, false}));
    EXPECT_EQ(EffectCount("FX_bullet_hit"), 1);
}

TEST_F(Weapons, APiercingBulletRunsTheHerosBuffsOnce) {
    Load(BulletType::Ordinary).through = true;
    const auto first = AddDummy(0, 10);
    const auto second = AddDummy(0, 25);
    ShootAndWait();
    EXPECT_EQ(first->knockBacks, Flags{true});
    EXPECT_EQ(second->knockBacks, Flags{false});
    EXPECT_EQ(second->damage, Damage{100});
}

// Each jump takes 10 off the first damage, not a tenth of what is left, which would give 81.
TEST_F(Weapons, EachJumpCostsATenthOfTheDamage) {
    Load(BulletType::Ordinary).ejectionCount = 2;
    const Ref<Dummy> chain[] = {AddDummy(0, 15), AddDummy(12, 15), AddDummy(24, 15)};
    ShootAndWait();
    EXPECT_EQ(chain[0]->damage, Damage{100});
    EXPECT_EQ(chain[1]->damage, Damage{90});
    EXPECT_EQ(chain[2]->damage, Damage{80});
}

TEST_F(Weapons, AHitOnAPartHurtsItsOwner) {
    const auto boss = AddDummy(30, 0);
    const auto part = Spawn("{tag: Boss, position: [0, 4, 15], components: {BoxCollider: {size: [4, 4, 4]}}}");
    part->AddComponent<BossChilder>()->parent = boss;
    ShootAndWait();
    // Now the part is also a child of the boss, and the lightning must still count as one blow.
    part->SetParent(boss->Object());
    Load(BulletType::Lightning);
    ShootAndWait();
    EXPECT_EQ(boss->damage, (Damage{100, 100}));
}

TEST_F(Weapons, LightningLeapsToNeighboursButNotToTheHeroNorFromAWall) {
    Load(BulletType::Lightning);
    const auto struck = AddDummy(0, 5);
    const auto near = AddDummy(6, 5);
    const auto far = AddDummy(12, 5);
    weapon->UserShooting();
    EXPECT_EQ(struck->damage, Damage{100});
    EXPECT_EQ(far->damage, Damage{});
    // The hero is 5 from the struck dummy, nearer than the neighbour at 6, and is still spared.
    EXPECT_EQ(hero->baseInfo->Hp(), hero->baseInfo->MaxHp());
    EXPECT_EQ(EffectCount("FX_wuqi_shandianqiang_hit1"), 1);
    EXPECT_EQ(EffectCount("FX_wuqi_shandianqiang_hit"), 0);

    struck->Object()->SetActive(false);
    AddWall({0, 0, 5}, 4, 2);
    weapon->UserShooting();
    EXPECT_EQ(EffectCount("FX_wuqi_shandianqiang_hit"), 1);
    // Still the one blow of the first shot: from the wall, standing where the struck dummy was,
    // nothing leaped.
    EXPECT_EQ(near->damage, Damage{50});
}

// At 20 it pierces and at 5 it does not, but both give 100 going out and 50 coming back.
TEST_F(Weapons, ABoomerangHitsAgainForHalfOnItsWayBackEvenPointBlank) {
    RemoteAttackBase& pattern = Load(BulletType::Boomerang);
    const auto target = AddDummy(0, 0);
    for (const auto& [distance, through] : {std::pair(20.f, true), std::pair(5.f, false)}) {
        pattern.through = through;
        target->Object()->SetPosition({0, 0, distance});
        ShootAndWait();
        EXPECT_EQ(std::exchange(target->damage, {}), (Damage{100, 50})) << distance;
        EXPECT_EQ(std::exchange(target->knockBacks, {}), (Flags{true, true}));
        EXPECT_TRUE(Bullets().empty());
    }
}

// The first bullet is still under way to z 30, and two more volleys are due, when the hero goes.
TEST_F(Weapons, BulletsOutliveTheirShooterHarmlessly) {
    Load(BulletType::Ordinary).rapidlyFireCount = 2;
    const auto target = AddDummy(0, 30);
    weapon->StartAtk(target, {});
    ASSERT_FALSE(Bullets().empty());
    hero->Object()->Destroy();
    RunSeconds(1);
    EXPECT_EQ(target->damage, Damage{});
    EXPECT_TRUE(Bullets().empty());
}

}  // namespace
}  // namespace game::testing
