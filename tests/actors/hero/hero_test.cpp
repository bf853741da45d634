/*
 * Plays the hero through small levels with joystick input, hits and broadcast events, and checks
 * the state, the clip and the numbers that follow. Most tests call StartLevel, then alternate one
 * input with a stretch of simulated time, because states, shots and animations move on as frames
 * run. What the hero takes over from a save or an account is written before StartLevel, since it
 * is read while the hero is set up. The fixture adds short readers for the current clip and for
 * lost health, and a way to deal trap damage.
 */
#include "actors/animation/player_animator.h"
#include "actors/camera/camera_entity.h"
#include "actors/enemies/base_boss_entity.h"
#include "actors/hero/lock_enemy.h"
#include "actors/hero/states/attack_states.h"
#include "combat/buffs/buff_able.h"
#include "combat/damage/damage_manager.h"
#include "combat/effects/effect_controllers.h"
#include "combat/weapons/remote_attack.h"
#include "combat/weapons/remote_attack_base.h"
#include "engine/animation/animator.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "foundation/fsm/fsm_manager.h"
#include "foundation/fsm/state_type.h"
#include "level/chapters/game_chapter_manager.h"
#include "level/data/level_data_manager.h"
#include "level/drops/game_get_award.h"
#include "playerdata/account/user_data_manager.h"
#include "playerdata/save/save_data_manager.h"
#include "playerdata/settings/game_settings_mangaer.h"
#include "screens/battle/bars/figure_info_item.h"
#include "shop/battle_pass/war_makes_data.h"
#include "support/hero_fixture.h"

namespace game::testing {
namespace {

class HeroTest : public HeroFixture {
protected:
    std::string Animation() const { return hero->playerAnimator->animator->CurrentState(); }
    // Measured against the current maximum, so a change of MaxHp shifts the result as well as a
    // wound does.
    static float Lost(Ref<BaseEntity> entity) { return entity->baseInfo->MaxHp() - entity->baseInfo->Hp(); }

    // The push acts as a speed held for 0.2 seconds: (-30, 0, 0) moves the hero about 30 * 0.2 = 6
    // units towards -x. With nullopt the hit carries damage alone.
    void Trap(std::optional<Vec3> push) {
        hero->ReceiveDamage({.damage = 1, .type = DamageType::Trap, .RepleMotion = push, .RepleDuration = 0.2f});
    }
};

TEST_F(HeroTest, RunsWhereTheJoystickPointsAndStopsOnRelease) {
    StartLevel();
    Steer({0, 1}, 1);
    // Stick up is world +x here, and a second of running covers about 20 units.
    EXPECT_TRUE(IsNear(HeroPosition(), {20, 0, 0}, 0.8f));
    EXPECT_EQ(Animation(), "Run");

    // The hero faces +x, yaw 90, and the new direction ends at kForward. Four frames are too few
    // for the whole turn, so the yaw must lie somewhere between.
    Steer({-1, 0}, 4 * kFrame);
    const float yaw = hero->Object()->EulerAngles().y;
    EXPECT_TRUE(yaw > 20 && yaw < 80) << "it turns by degrees, but is at " << yaw;
    Steer({-1, 0}, 1);
    EXPECT_TRUE(IsNear(hero->Object()->Forward(), kForward));

    // The release gets one frame to take effect before the position is noted; from then on the
    // hero must not slide.
    Steer({}, kFrame);
    const Vec3 stop = HeroPosition();
    RunSeconds(0.5f);
    EXPECT_TRUE(IsNear(HeroPosition(), stop));
    EXPECT_EQ(Animation(), "Stand");
}

TEST_F(HeroTest, ShootsTheNearestEnemyInSightAndThenTheNext) {
    StartLevel();
    // Sight has to reach the target at 30 units but not this one at 37.
    const auto outOfSight = AddTarget({-37, 0, 0});
    RunSeconds(0.5f);
    EXPECT_EQ(State(), StateType::StandState);

    const auto further = AddTarget({0, 0, 30});
    const auto nearer = AddTarget({20, 0, 0});
    RunSeconds(2);
    EXPECT_GT(Lost(nearer), 0);
    // Health is capped at its maximum, so neither loss can be negative and a sum of 0 means that
    // both are unhurt.
    EXPECT_EQ(Lost(further) + Lost(outOfSight), 0);
    EXPECT_TRUE(IsNear(hero->downEffectObjectFollowBoss->Object()->Position(), nearer->Object()->Position(), 0.3f));
    EXPECT_TRUE(IsNear(camera->camearaTrf, kCameraOffset * 1.2f));

    // Killing the target forces a new choice, and the one at 30 units is then the nearest in
    // sight.
    Hit(hero, nearer, 1e9f);
    EXPECT_TRUE(RunUntil([&] { return Lost(further) > 0; }, 1.5f));
    Hit(hero, further, 1e9f);
    RunSeconds(1);
    // The target at 37 units is still alive, so standing, the hidden marker and the camera's
    // normal offset show that it is ignored.
    EXPECT_EQ(State(), StateType::StandState);
    EXPECT_FALSE(hero->downEffectObjectFollowBoss->Object()->IsActive());
    EXPECT_TRUE(IsNear(camera->camearaTrf, kCameraOffset));
}

TEST_F(HeroTest, TheJoystickBreaksAnAttackOffAndAPauseHoldsIt) {
    StartLevel();
    const auto enemy = AddTarget({20, 0, 0});
    RunSeconds(0.1f);
    // Without a running attack the next step would prove nothing about breaking one off, so the
    // test stops here if there is none.
    ASSERT_EQ(State(), StateType::NormalAttackState);
    Steer({1, 0}, kFrame);
    EXPECT_EQ(State(), StateType::WalkState);
    RunSeconds(0.4f);

    GameSettingsMangaer::Instance().SetPause(true);
    Steer({}, 0.1f);
    // Both baselines are read inside the pause. Two more seconds, one with the stick held and one
    // without, must change neither.
    const float lost = Lost(enemy);
    const Vec3 place = HeroPosition();
    Steer({0, 1}, 1);
    Steer({}, 1);
    EXPECT_EQ(Lost(enemy), lost);
    EXPECT_TRUE(IsNear(HeroPosition(), place));

    GameSettingsMangaer::Instance().SetPause(false);
    EXPECT_TRUE(RunUntil([&] { return Lost(enemy) > lost; }, 1));
}

TEST_F(HeroTest, ANewWeaponKeepsThePatternAndTheWounds) {
    StartLevel();
    const Shared<RemoteAttackBase> pattern = hero->remoteAttack()->remoteAttackBase;
    // A Ref tests false once its object is destroyed, which is how the old weapon is seen to go.
    // The pattern is shared and compared by identity, so an equal copy would fail.
    const Ref<SceneObject> oldWeapon = hero->weaponObject;
    const float oldAtk = hero->playerInfo->Atk();
    // An odd amount tells kept health from a refill or a reset.
    hero->playerInfo->SetHp(123);

    Wear("Gun", 5);
    RunFrames(3);
    EXPECT_FALSE(oldWeapon);
    EXPECT_EQ(hero->remoteAttack()->remoteAttackBase, pattern);
    EXPECT_GT(hero->playerInfo->Atk(), oldAtk);
    EXPECT_EQ(hero->playerInfo->Hp(), 123);

    const auto enemy = AddTarget({20, 0, 0});
    EXPECT_TRUE(RunUntil([&] { return Lost(enemy) > 0; }, 1));
}

TEST_F(HeroTest, AWeaponThatIsLoadedAlreadyStillFindsItsClip) {
    StartLevel();
    // Hero and camera both go, so that StartLevel can build them again while the weapon's assets
    // have been loaded once already.
    hero->Object()->Destroy();
    camera->Object()->Destroy();
    RunFrames();

    StartLevel();
    EXPECT_GT(hero->remoteAttack()->atkAnimatorTime, 0);
}

TEST_F(HeroTest, TrapsKnockItBackAndStunsHoldIt) {
    StartLevel();
    Trap(std::nullopt);
    EXPECT_EQ(State(), StateType::StandState);

    Trap(Vec3(-30, 0, 0));
    // The stick is held during the push and must not win: the hero ends near -6 and is still in
    // BearAttackState at 0.25 seconds.
    Steer({0, 1}, 0.25f);
    EXPECT_EQ(State(), StateType::BearAttackState);
    EXPECT_NEAR(HeroPosition().x, -6, 1);
    RunSeconds(0.2f);
    // The stick is still held, so the hero goes on to WalkState once the knock-back is over.
    EXPECT_EQ(State(), StateType::WalkState);

    hero->BearControl(true);
    const Vec3 held = HeroPosition();
    Trap(Vec3(-30, 0, 0));
    // Letting go and pressing again tries a fresh press against the stun, not just a held one.
    Steer({}, 0.1f);
    Steer({0, 1}, 0.5f);
    EXPECT_TRUE(IsNear(HeroPosition(), held));
    EXPECT_EQ(Animation(), "Dizziness");
    hero->BearControl(false);
    // No frame runs after the release, so the hero is in StandState although the stick is held.
    EXPECT_EQ(State(), StateType::StandState);
}

TEST_F(HeroTest, CrouchesForABombAndCallsBack) {
    StartLevel();
    bool isDown = false;
    hero->BearControl(true, PlayerEntity::kCrouchDown, [&] { isDown = true; });
    RunSeconds(0.2f);
    EXPECT_FALSE(isDown);
    RunSeconds(0.3f);
    EXPECT_TRUE(isDown);
    EXPECT_EQ(Animation(), "Crouch");
}

TEST_F(HeroTest, StaysDeadUntilARevive) {
    // Set beforehand, so that finding it false later shows that the death cleared it.
    SaveDataManager::SetBool(resume::kIsWaiting, true);
    StartLevel();
    const auto deaths = CountEvents(MyEventType::PlayerDeath);
    // A zero vector is still a push, unlike nullopt. Knock-back and stun thus overlap just before
    // the fatal hit.
    Trap(Vec3(0));
    hero->BearControl(true);
    hero->BearControl(false);
    hero->ReceiveDamage({.damage = 1e9f});
    // Neither a second hit nor the end of a stun may repeat the death event or lead out of Death.
    hero->ReceiveDamage({.damage = 1});
    hero->BearControl(false);
    Steer({0, 1}, 1);
    EXPECT_EQ(State(), StateType::Death);
    EXPECT_EQ(Animation(), "Death");
    EXPECT_EQ(*deaths, 1);
    EXPECT_FALSE(SaveDataManager::GetBool(resume::kIsWaiting));
    EXPECT_FALSE(GameSettingsMangaer::Instance().isMayPause);

    EventCenter::Broadcast(MyEventType::PlayerResurgence);
    RunSeconds(2.5f);
    // Evasion is switched off so that a hit without effect must be due to the protection after the
    // revive, which ends between 2.5 and 3.5 seconds.
    hero->playerInfo->SetEvade(0);
    Hit(nullptr, hero, 100);
    EXPECT_EQ(Lost(hero), 0);
    EXPECT_EQ(Animation(), "Stand");
    RunSeconds(1);
    Hit(nullptr, hero, 100);
    EXPECT_GT(Lost(hero), 0);
}

TEST_F(HeroTest, AResumedRunKeepsItsHealthAndItsMoneyBonus) {
    Account().makesData->additional = 1;
    LevelDataManager& data = LevelDataManager::Instance();
    data.bIsResumeGame = true;
    data.levelPersisten->playerInfo->SetMaxHP(900);
    data.levelPersisten->playerInfo->SetHP(700);
    SaveDataManager::SetFloat(resume::kMoneyBonus, 20);

    StartLevel();
    // If the account gave no bonus, the next check would pass even with the bonus added a second
    // time.
    ASSERT_GT(UserDataTools::GetDataAddition(UserDataTools::DataAddType::LevelGold), 0);
    EXPECT_EQ(hero->playerInfo->MoneyAdd(), 20);
    EXPECT_EQ(hero->playerInfo->Hp(), 700);
}

TEST_F(HeroTest, AResumedRunStillWithholdsTheRescueItSpent) {
    LevelDataManager& data = LevelDataManager::Instance();
    data.bIsResumeGame = true;
    const auto loot = MakeShared<GameGetAward>();
    loot->allBuffs = {"AtkUp", "Angel"};
    SaveDataManager::SetObject(resume::kLoot, loot);
    // The loot lists Angel but the saved buffs are empty, which marks it as spent. It must neither
    // return nor be offered again, while AtkUp stays on offer.
    SaveDataManager::SetObject(resume::kBuffs, MakeShared<BuffAble::HandleSaveDataList>());

    StartLevel();
    EXPECT_FALSE(hero->buffAble->GetHandle("Angel"));
    EXPECT_TRUE(Contains(GameChapterManager::Instance().IgnoreBuffs, std::string("Angel")));
    EXPECT_FALSE(Contains(GameChapterManager::Instance().IgnoreBuffs, std::string("AtkUp")));
}

TEST_F(HeroTest, ANameBarThatArrivesDuringACutsceneIsHidden) {
    PlaceHero();
    RunFrames();
    ASSERT_FALSE(hero->figureInfo);
    // The argument tells whether to show, so false hides. The name bar does not exist yet and has
    // to pick this up when it arrives.
    hero->HideObject(false);
    RunFrames(2);
    EXPECT_FALSE(hero->figureInfo->Object()->IsActiveSelf());
    hero->HideObject(true);
    EXPECT_TRUE(hero->figureInfo->Object()->IsActiveSelf());
}

TEST_F(HeroTest, ItsSpareStatesPlayTheirClipsAndGiveControlBack) {
    StartLevel();
    hero->ChangeState(StateType::RunState);
    RunSeconds(0.3f);
    EXPECT_EQ(Animation(), "Run");
    EXPECT_TRUE(IsNear(HeroPosition(), {}, 0.1f));

    hero->ChangeState(StateType::AtkAwaitState);
    EXPECT_EQ(Animation(), "AtkAwait");

    hero->ChangeState(StateType::RollState);
    EXPECT_EQ(Animation(), "Roll");
    EXPECT_TRUE(RunUntil([&] { return State() == StateType::StandState; }, 1));

    EventCenter::Broadcast(MyEventType::OpenTreasureBox);
    EXPECT_TRUE(RunUntil([&] { return Animation() == "Crouch"; }, 2));
    Steer({0, 1}, 0.5f);
    // About 20 units a second for half a second gives 10; 8 leaves room for getting up from the
    // crouch.
    EXPECT_GT(HeroPosition().x, 8);

    // The stick is still held, so standing still is the work of the new state and not of missing
    // input.
    EventCenter::Broadcast(MyEventType::ChangeGameMode, GameMode::CarMode, Ref<BaseEntity>(hero));
    const Vec3 stop = HeroPosition();
    RunSeconds(0.3f);
    EXPECT_EQ(State(), StateType::ChangeGameMode);
    EXPECT_TRUE(IsNear(HeroPosition(), stop));
}

TEST_F(HeroTest, ATapOnAnEnemyIsNoticed) {
    StartLevel();
    hero->Object()->AddComponent<LockEnemy>();
    const auto enemy = AddTarget({20, 0, 0});
    RunSeconds(1);
    // Four units above the enemy's origin, so that the tap meets its body and not the ground at
    // its feet.
    const Vec2 point = Camera::Main()->WorldToScreenPoint(enemy->Object()->Position() + 4.f * kUp);
    // Press and release are posted in separate frames, which makes them a tap.
    for (const auto kind : {PointerInput::Kind::Down, PointerInput::Kind::Up}) {
        Input::Post({.kind = kind, .position = point});
        RunFrames();
    }
    EXPECT_TRUE(Logged("锁定敌人：Boss"));
}

TEST_F(HeroTest, InMeleeItClosesInAndStrikes) {
    StartLevel();
    hero->fsmManager->GetState(StateType::StandState).As<StandState>()->SetUpMelee();
    hero->playerInfo->atkRange = 5;
    const auto enemy = AddTarget({20, 0, 0});
    EXPECT_TRUE(RunUntil([&] { return Lost(enemy) > 0; }, 3));
    // With a range of 5 and the enemy at 20 the hero must come to about 15 before it can strike.
    EXPECT_GT(HeroPosition().x, 14);
    RunSeconds(3);
}

}  // namespace
}  // namespace game::testing
