/*
 * Ends a level or breaks off a run, then compares the hero and the scene before and after. Build
 * folds attributes, gun counters and saved buffs into one string, so that one comparison covers
 * them together. HurtHero and Attack supply the wounds, projectiles and effects that the change of
 * level must keep or clear.
 */
#include "actors/enemies/base_boss_entity.h"
#include "actors/enemies/boss_entity_factory.h"
#include "combat/buffs/buff_able.h"
#include "combat/buffs/buff_info.h"
#include "combat/damage/damage_manager.h"
#include "combat/effects/effect_manager.h"
#include "combat/projectiles/flying_object_manager.h"
#include "combat/skills/skill_able.h"
#include "combat/weapons/remote_attack.h"
#include "combat/weapons/remote_attack_base.h"
#include "engine/assets/assets.h"
#include "level/level_fixture.h"
#include "level/loading/loading_manager.h"
#include "level/tasks/kill_info.h"
#include "screens/lobby/keep_fight_tip_window.h"

namespace game::testing {
namespace {

/// What a fight leaves behind when its level ends, or its run is interrupted.
class AcrossLevelsTest : public LevelFixture {
protected:
    AcrossLevelsTest() { Do("start 1 5 0\nwait 1.5"); }  // A merchant's level, where nobody attacks.

    static BuffAble& Buffs() { return *Level().playerEntity->buffAble; }

    // Defence is ignored, so health falls by exactly this amount unless a shield or some other
    // protection takes it.
    static void HurtHero(float damage) {
        DamageManager::TransmitDamage(nullptr, Level().playerEntity, {.damage = damage, .ignoreDefaese = true});
    }

    /// Everything about the hero that buffs decide.
    static std::string Build() {
        const RemoteAttackBase& gun = *Level().playerEntity->remoteAttack()->remoteAttackBase;
        std::string build = Format("hp {0}/{1} bonus {2} volleys {3} bounces {4}", Hero().Hp(), Hero().MaxHp(),
                                   Hero().AddAtk(), gun.rapidlyFireCount, gun.reflectCount);
        for (const Shared<BuffHandle>& buff : Buffs().__buffs()) {
            // Buffs that are not saved cannot come back in a continued run, so they stay out of
            // the comparison.
            if (!buff->info->IsNeedSave()) continue;
            build += Format("\n{0} x{1} {2}", buff->name, buff->repeatCount, buff->GetTempDataJson());
        }
        return build;
    }

    /// A new enemy starts that attack at the hero.
    void Attack(const std::string& skillName) {
        const Shared<KillObject> place = MakeShared<KillObject>();
        place->position = Level().playerEntity->Object()->Position() + Vec3(20, 0, 0);
        Ref<BaseBossEntity> enemy;
        // The callback writes to a local variable, so the enemy must have been made by the end of
        // the wait, before its skills are used.
        BossEntityFactory::CreateBossEntity("Gunman", {.KillObject = place}, [&](auto made) { enemy = made; });
        Do("wait 0.2");
        enemy->skillAble->StartSkill(Assets::Load<Skill>("Skills/" + skillName),
                                     enemy->skillAble->CreateContext(Level().playerEntity));
    }
};

TEST_F(AcrossLevelsTest, BuffsAreTheSameInTheNextLevelAndInAContinuedRun) {
    for (const char* name : {"MaxHpUp", "MaxHpUp", "AtkUp", "Fury", "RapidlyFire", "Reflect"}) Buffs().AddBuff(name);
    // This wound comes before the shield and lowers health. The 30 that follow go to the shield,
    // so its remainder must survive too.
    HurtHero(100);
    Buffs().AddBuff("PlayerShield");
    HurtHero(30);
    const std::string build = Build();

    WinAndGoOn();
    EXPECT_EQ(Build(), build);

    // Now the run is left and taken up again: with the chapter state cleared and bIsKeep set, the
    // build has to come back from the save.
    GameChapterManager::Instance().Clear();
    KeepFightTipWindow::bIsKeep = true;
    LoadingManager::Instance().ChangeScene(SceneType::GameScene, true, true);
    AwaitNextLevel();
    Do("wait 0.5");
    EXPECT_EQ(Build(), build);

    // The weapon's model arrives once more.
    Level().playerEntity->AddBuff();
    // A second call must not stack anything, or the bonus and the repeat counts in the string
    // would grow.
    EXPECT_EQ(Build(), build);
}

TEST_F(AcrossLevelsTest, OnlyTheHerosAurasReachTheNextLevel) {
    // Without sight the hero does not shoot, so the flying objects checked below come from the
    // enemy.
    Hero().sightRange = 0;
    Buffs().AddBuff("PlayerShield");
    Attack("Whirlwind");
    Do("wait 2");
    Attack("Shower");  // It is thrown during the fade.
    // Makes sure that there is something to clear; otherwise the empty list after the change would
    // prove nothing.
    EXPECT_FALSE(FlyingObjectManager::AllHandles().empty());

    WinAndGoOn();
    EXPECT_TRUE(FlyingObjectManager::AllHandles().empty());
    std::vector<std::string> effects;
    for (const Shared<FXHandle>& effect : EffectManager::AllHandles()) effects.push_back(effect->name);
    EXPECT_EQ(effects,
              (std::vector<std::string>{"FX_BUFF_shield", "FX_task_marker"}));  // The marker is the new level's.
    Do("wait 0.1");
    const Ref<SceneObject> aura = Buffs().GetHandle("PlayerShield")->onAddFxHanlde->fxObject;
    EXPECT_TRUE(aura->IsActive());
    EXPECT_LT(Distance(aura->Position(), Level().playerEntity->Object()->Position()), 0.1f);
}

TEST_F(AcrossLevelsTest, AHitAfterTheWinDoesNotKillTheHero) {
    const float health = Hero().Hp();
    EventCenter::Broadcast(MyEventType::GameWin);
    // Ten times the current health would be fatal if the win did not protect the hero.
    HurtHero(10 * health);
    AwaitNextLevel();
    EXPECT_EQ(Hero().Hp(), health);

    // The protection must end with the change of level, so an ordinary hit counts again.
    HurtHero(10);
    EXPECT_EQ(Hero().Hp(), health - 10);
}

}  // namespace
}  // namespace game::testing
