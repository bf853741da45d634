/*
 * Pins down what one blow does, from the arithmetic of its damage through life steal, thorns and
 * death to blows that cover an area. Most tests set properties on the dealer and victim, send a
 * blow with Hit or TransmitDamage, and compare the returned result with the health left on both
 * sides. Mortal lets a test run code in the middle of a death, which is how failures and nested
 * explosions are brought about. Health carries over between blows within a test, so expected
 * values depend on their order.
 */
#include "combat/damage/blast_attack.h"
#include "combat/damage/damage_manager.h"
#include "foundation/fsm/fsm_manager.h"
#include "support/arena_fixture.h"

namespace game::testing {
namespace {

/// Lets a test take part in its death.
class Mortal : public BaseEntity {
public:
    // The base version is not called, so a Mortal's death does only what the test puts in onDeath.
    void OnDeath(const DamageReceiveInfo& info) override { onDeath(info); }
    Action<const DamageReceiveInfo&> onDeath;
};

class Damage : public ArenaFixture {
protected:
    // Far enough from the origin to stay outside every area used in these tests.
    Ref<BaseEntity> dealer = AddPlayer({0, 0, -30});
    Ref<Mortal> victim = AddFighter<Mortal>(tag::kBoss);
};

TEST_F(Damage, CriticalDefenceBonusAndReductionApplyInThatOrder) {
    dealer->baseInfo->SetCriticalChance(1);
    dealer->baseInfo->SetBreakDefense(4);
    dealer->baseInfo->SetAddAtk(1);
    victim->baseInfo->SetDefense(12);
    victim->baseInfo->SetReduceAtk(0.25f);

    DamageSendInfo pure{.damage = 30};
    pure.SetTrueDamage(true);
    // The critical adds 10, the defence left after breaking takes 12 - 4 = 8, the bonus of 1
    // doubles and the reduction leaves three quarters: 30, 40, 32, 64, 48. Without the critical it
    // is (30 - 8) * 2 * 0.75 = 33. True damage skips only the defence, giving 60, and a negative
    // blow ends at the minimum of 1.
    const std::pair<DamageSendInfo, float> cases[] = {
        {{.damage = 30}, (30 + 10 - 8) * 2 * 0.75f},
        {{.damage = 30, .ignoreCritical = true}, 33},
        {{.damage = 30, .ignoreDefaese = true}, 60},
        {{.damage = 30, .ignoreAddDamage = true}, 24},
        {{.damage = 30, .ignoreReduceDamage = true}, 64},
        {{.damage = -50}, 1},
        {pure, 60},
    };
    for (const auto& [blow, expected] : cases) {
        victim->baseInfo->SetHp(100);
        EXPECT_EQ(DamageManager::TransmitDamage(dealer, victim, blow).damage, expected);
        EXPECT_EQ(victim->baseInfo->Hp(), 100 - expected);
    }

    // No dealer means no critical and no bonus either: (32 - 12) * 0.75 = 15.
    EXPECT_EQ(Hit(nullptr, victim, 32).damage, 15) << "nobody breaks the defence";
    dealer->baseInfo->SetBreakDefense(50);
    // Breaking 50 of 12 counts as a defence of 0, so the result is (10 + 10) * 2 * 0.75 = 30.
    EXPECT_EQ(Hit(dealer, victim, 10).damage, 30) << "defence is never negative";
}

TEST_F(Damage, AnEvadedMainShotStillStealsLifeAndDrawsThorns) {
    dealer->baseInfo->SetHp(50);
    dealer->baseInfo->SetHemophagia(0.05f);
    victim->baseInfo->SetEvade(1);
    victim->baseInfo->SetReturnAtk(0.5f);

    const DamageReceiveInfo result = DamageManager::TransmitDamage(dealer, victim, {.damage = 20}, true);
    EXPECT_EQ(result.damage, 0);
    EXPECT_EQ(result.missDef, 20);
    EXPECT_EQ(victim->baseInfo->Hp(), 100);
    // The 5 is no share of the blow, as 0.05 of 20 would be 1; it matches 0.05 of 100 health. The
    // 1 lost to thorns is the minimum damage, since half of the 0 dealt is nothing.
    EXPECT_EQ(dealer->baseInfo->Hp(), 50 + 5 - 1);
    EXPECT_EQ(EffectCount("FX_BUFF_xixue"), 1);

    Hit(dealer, victim, 20);
    EXPECT_EQ(dealer->baseInfo->Hp(), 53) << "only the main shot steals";
    DamageManager::TransmitDamage(dealer, victim, {.damage = 20, .ignoreTransmit = true, .ignorePropMiss = true}, true);
    // The sum is 53 + 100, the same as before this blow.
    EXPECT_EQ(dealer->baseInfo->Hp() + victim->baseInfo->Hp(), 153);
}

TEST_F(Damage, ThornsReplyOnceAndFirstAndNotWhileLocked) {
    dealer->baseInfo->SetReturnAtk(1);
    dealer->baseInfo->SetDefense(50);
    victim->baseInfo->SetReturnAtk(0.25f);
    victim->baseInfo->SetAddAtk(1);
    float dealerHpAtHit = 0;
    // Records the dealer's health when the callback runs; seeing 80 there proves that the reply
    // has landed by then.
    victim->CloseHpAction += [&] { dealerHpAtHit = dealer->baseInfo->Hp(); };

    // The reply is 40 * 0.25 = 10, doubled to 20 by the victim's own bonus and not lowered by the
    // dealer's defence of 50. The dealer's thorns do not answer it, or the victim would end below
    // 60.
    Hit(dealer, victim, 40);
    EXPECT_EQ(dealerHpAtHit, 80);
    EXPECT_EQ(victim->baseInfo->Hp(), 60);

    victim->baseInfo->isLockHp = true;
    Hit(dealer, victim, 40);
    EXPECT_EQ(dealer->baseInfo->Hp(), 80);
}

TEST_F(Damage, DeathRunsAtEveryHitWithoutHealthAndMayFailOrDestroy) {
    int deaths = 0;
    // Called again for a victim already being destroyed, because no frame runs between the hits.
    // The second call throws.
    victim->onDeath = [&](const DamageReceiveInfo& info) {
        EXPECT_EQ(info.fromEntity, dealer);
        victim->Object()->Destroy();
        if (++deaths == 2) throw Error("dead twice");
    };
    Hit(dealer, victim, 99);
    EXPECT_EQ(deaths, 0);
    // Only 1 health is left, yet the full 5 is reported: damage is not cut down to what remained.
    EXPECT_EQ(Hit(dealer, victim, 5).damage, 5);
    // TransmitDamage catches the exception, logs it and returns a result with no damage.
    EXPECT_EQ(Hit(dealer, victim, 5).damage, 0);
    EXPECT_EQ(TakeFaults().at(0), "[DamageManager] TransmitDamage Error sender:Player receiver:Boss msg:dead twice");

    dealer->baseInfo = nullptr;
    // Without baseInfo a blow gives an empty result, while a stamina request of any size here is
    // granted.
    EXPECT_FALSE(Hit(nullptr, dealer, 5).selfEntity);
    EXPECT_TRUE(dealer->GetStamina(1e6f));
    EXPECT_TRUE(Logged("Player 信息基类为空"));
}

TEST_F(Damage, OnlyAnActorWithReceivePointsDiesInStages) {
    victim->fsmManager = MakeShared<FsmManager>();
    for (const char* state : {"Alive", BaseEntity::kFirstDeathStage, BaseEntity::kSecondDeathStage}) {
        victim->fsmManager->Region<NullState>(state, victim->Object());
    }
    victim->fsmManager->SetDefaultState("Alive");
    Hit(dealer, victim, 50);
    EXPECT_EQ(victim->FsmStateType(), "Alive");

    victim->baseInfo->SetHp(100);
    victim->traRecvAttack = {victim->Object()};
    // The blows add up, leaving 66, 33 and then 32 health. The expected names must match the
    // states registered above.
    for (const auto& [damage, state] : {std::pair{34.f, "Alive"}, {33, "BossDeath1State"}, {1, "BossDeath2State"}}) {
        Hit(dealer, victim, damage);
        EXPECT_EQ(victim->FsmStateType(), state);
    }
}

TEST_F(Damage, AreasHitEachEntityOnceEvenWhenADeathExplodes) {
    const auto neighbour = AddEnemy({4, 0, 0});
    // Stands within the first sphere with 1 health, so that blow kills it and sets off the blast.
    const auto last = AddFighter<Mortal>(tag::kBoss, {-4, 0, 0}, "components: {SphereCollider: {radius: 5}}");
    const auto beyond = AddEnemy({-14, 0, 0});
    const auto friendly = AddPlayer({0, 0, 4});
    last->baseInfo->SetHp(1);
    last->onDeath = [&](const DamageReceiveInfo& info) {
        EXPECT_EQ(info.hitPosition, Vec3(0, 4, 0));
        // Switched off before the blast, whose range of 10 around (-5, 0, 0) would otherwise cover
        // it.
        last->Object()->SetActive(false);
        SceneObject::Create("Blast")->AddComponent<BlastAttack>()->TriggerBlast({-5, 0, 0}, 10, 7);
    };

    // The centre is 50 up and the range only 5, yet entities on the ground are hit, so height does
    // not count.
    DamageManager::DoSphereDamage({.center = {0, 50, 0}, .range = 5, .atk = 10, .ignoreTags = {tag::kPlayer}});
    // The blast also reaches victim and neighbour, 5 and 9 away, but they lose only the sphere's
    // 10 and not 7 more. The two it alone hits drop to 93, friendly included, since the ignored
    // tag belongs to the sphere.
    EXPECT_EQ(victim->baseInfo->Hp(), 90);
    EXPECT_EQ(neighbour->baseInfo->Hp(), 90);
    EXPECT_EQ(beyond->baseInfo->Hp(), 93);
    EXPECT_EQ(friendly->baseInfo->Hp(), 93);

    // Turned by 90 degrees, the long side lies along x, reaching beyond at -14 but not friendly at
    // z 4. Victim is hit again, so the once-only rule ends with the earlier call.
    DamageManager::DoBoxDamage({.halfExtents = {1, 5, 20}, .angle = {0, 90, 0}, .info = {.damage = 3}});
    EXPECT_EQ(victim->baseInfo->Hp(), 87);
    EXPECT_EQ(beyond->baseInfo->Hp(), 90);
    EXPECT_EQ(friendly->baseInfo->Hp(), 93);
}

}  // namespace
}  // namespace game::testing
