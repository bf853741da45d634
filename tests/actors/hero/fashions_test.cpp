/*
 * Checks what the special outfits do for a hero: the vampire's entrance, dodge and flight, the
 * death god's spin and the cowboy's fashion show. An outfit has to be worn before the level
 * starts, and the opener has to end before most acts can be seen. Many tests then ask whether a
 * hit costs health, because these acts protect the hero and the protection must end in time.
 */
#include "actors/animation/player_animator.h"
#include "actors/hero/body_fashion.h"
#include "combat/buffs/buff_able.h"
#include "engine/animation/animator.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/widgets/joystick.h"
#include "foundation/fsm/state_type.h"
#include "foundation/tasks/coroutine_manager.h"
#include "level/loading/level_manager.h"
#include "level/tasks/detection_find_task.h"
#include "support/hero_fixture.h"

namespace game::testing {
namespace {

class HeroFashionTest : public HeroFixture {
protected:
    void StartAs(int fashion) {
        WearBody(fashion);
        StartLevel();
    }

    void EndOpener() {
        ASSERT_TRUE(RunUntil([&] { return State() == StateType::StandState; }, 3));
    }

    float Dissolved() const {
        const auto head = hero->playerObj->FindDescendant("Tuvrin_JS_XiXueGui_Tou")->GetComponent<Renderer>();
        // Zero means that the body is whole; higher values show it partly dissolved.
        return head->SharedMaterial()->GetFloat("_DissolveAmount");
    }

    void StartSpin() {
        StartAs(body_fashion::kDeathGod);
        EndOpener();
        AddTarget({20, 0, 0});
        // The spin comes by itself during the fight with a target 20 units away, so the wait is
        // long.
        ASSERT_TRUE(RunUntil([&] { return hero->bSiShenAtk; }, 60));
    }

    /// Returns whether the hero lost health.
    bool Hurt(float roll) {
        const float before = hero->playerInfo->Hp();
        // Fixes the draw that decides on a dodge. A roll below a fifth dodges: 0.19 does and 0.21
        // does not.
        Random::Script({roll});
        hero->ReceiveDamage({.damage = 10});
        return hero->playerInfo->Hp() < before;
    }
};

TEST_F(HeroFashionTest, TheVampireTakesShapeBeforeItWalks) {
    StartAs(body_fashion::kVampire);
    Steer({0, 1}, 0.5f);
    EXPECT_TRUE(Dissolved() > 0.2f && Dissolved() < 0.8f);
    // The stick is held forward all along, but walking only starts once the shape is complete.
    EXPECT_TRUE(IsNear(HeroPosition(), {}, 0.1f));
    RunSeconds(1);
    EXPECT_EQ(Dissolved(), 0);
    EXPECT_EQ(State(), StateType::WalkState);
}

TEST_F(HeroFashionTest, TheVampireCanDieWhileItTakesShape) {
    StartAs(body_fashion::kVampire);
    hero->playerInfo->SetHp(0);
    EXPECT_EQ(State(), StateType::Death);
    // Death has to finish the change at once and give back the stick, as the entrance will not run
    // on to do so.
    EXPECT_EQ(Dissolved(), 0);
    EXPECT_TRUE(level->joystick->IsEnabled());
}

TEST_F(HeroFashionTest, TheVampireDodgesForASecondAndThenHasToWait) {
    StartAs(body_fashion::kVampire);
    EXPECT_TRUE(Hurt(0.21f));
    EXPECT_FALSE(Hurt(0.19f));
    RunSeconds(0.9f);
    // At 0.9 seconds the dodge still protects, even with the worst roll. At 1.8 it has run out,
    // and the best roll brings no new one yet.
    EXPECT_FALSE(Hurt(1));
    RunSeconds(0.9f);
    EXPECT_TRUE(Hurt(0));
}

TEST_F(HeroFashionTest, NoImmunityOutlastsItsLevel) {
    StartAs(body_fashion::kVampire);
    ASSERT_FALSE(Hurt(0));
    hero->bSiShenAtk = true;
    // Without its manager the timed end of the dodge never comes, as when a level closes too
    // early. The flag is still set after 2 seconds, and Init has to clear it.
    CoroutineManager::Instance().Object()->Destroy();
    RunSeconds(2);
    ASSERT_TRUE(hero->bXiXueGuiDeffState);

    hero->Init();
    EXPECT_FALSE(hero->IsWuDi());
    EXPECT_FALSE(hero->objXiXueGuiEff->IsActive());
}

TEST_F(HeroFashionTest, AfterATaskTheVampireFliesToTheSearchAsBats) {
    StartAs(body_fashion::kVampire);
    EndOpener();
    EventCenter::Broadcast(MyEventType::CompleteLevelTask);
    Steer({0, 1}, 3);
    EXPECT_FALSE(hero->playerObj->IsActive());
    EXPECT_FALSE(Hurt(1));
    // As bats the hero is hidden, unhurt and deaf to the stick, and hovers in place until a search
    // gives it somewhere to go.
    EXPECT_TRUE(IsNear(HeroPosition(), {}, 0.1f));

    level->detectionFindTask = level->Object()->AddComponent<DetectionFindTask>();
    // The goal is set before detection is switched on, so the flight cannot start towards an unset
    // place.
    level->detectionFindTask->targetVe3 = {60, 0, 5};
    level->detectionFindTask->isStartDetection = true;
    Steer({}, 0.3f);
    EXPECT_TRUE(IsNear(HeroPosition(), {60, 0, 5}));
    EXPECT_TRUE(hero->playerObj->IsActive());
    EXPECT_TRUE(Hurt(1));
}

TEST_F(HeroFashionTest, TheBatsBecomeTheVampireAgainInTheNextLevel) {
    StartAs(body_fashion::kVampire);
    EndOpener();
    EventCenter::Broadcast(MyEventType::CompleteLevelTask);
    RunSeconds(2);
    // The change of level number alone turns the bats back, with no search to fly to.
    ++LevelManager::Instance().level;
    RunSeconds(0.1f);
    EXPECT_EQ(State(), StateType::StandState);
    EXPECT_FALSE(hero->playerInfo->isLockHp);
}

TEST_F(HeroFashionTest, TheDeathGodSpinsUnhurtAndUnstoppable) {
    StartSpin();
    // Steering for a whole second does not break the spin; the hero walks only when it is over.
    Steer({0, 1}, 1);
    EXPECT_EQ(State(), StateType::NormalAttackState);
    EXPECT_FALSE(Hurt(1));
    EXPECT_TRUE(RunUntil([&] { return State() == StateType::WalkState; }, 1));
    EXPECT_TRUE(hero->buffAble->HasBuff("LockHp3S"));
    // The spin changes the animator's speed, which has to be back to normal for walking.
    EXPECT_EQ(hero->playerAnimator->animator->Speed(), 1);
}

TEST_F(HeroFashionTest, TheDeathGodCanDieInASpin) {
    StartSpin();
    // Health is locked during a spin, so the lock is lifted first to let it reach zero.
    hero->playerInfo->isLockHp = false;
    hero->playerInfo->SetHp(0);
    EXPECT_EQ(State(), StateType::Death);
    EXPECT_EQ(hero->playerAnimator->animator->Speed(), 1);
}

TEST_F(HeroFashionTest, TheCowboyOfAFashionShowWalksOnAndIsUnbeatable) {
    // Set before the level starts, so that the hero already finds the fashion show's difficulty
    // when it gets its outfit's powers.
    LevelManager::Instance().difficulty = LevelDifficulty::FashionShow;
    StartAs(body_fashion::kCowboy);
    Steer({0, 1}, 1);
    EXPECT_EQ(State(), StateType::WalkState);
    EXPECT_TRUE(hero->buffAble->HasBuff("AtkSpeedUp3"));
    EXPECT_FALSE(Hurt(1));
}

}  // namespace
}  // namespace game::testing
