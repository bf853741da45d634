/*
 * Checks the camera by its position, its lens and the events around the end of a level. Each test
 * starts in a running level, causes something by steering, by a broadcast or by taking the hero's
 * health, and lets time run to just before and just after the expected moment. Most places are
 * compared with the hero's position less `kCameraOffset`, where the camera rests.
 */
#include "engine/render/camera.h"
#include "actors/camera/camera_entity.h"
#include "actors/enemies/base_boss_entity.h"
#include "engine/animation/timeline.h"
#include "engine/render/material.h"
#include "engine/widgets/joystick.h"
#include "level/loading/level_manager.h"
#include "level/tasks/task_info.h"
#include "playerdata/account/user_data_manager.h"
#include "support/hero_fixture.h"

namespace game::testing {
namespace {

class CameraRigTest : public HeroFixture {
protected:
    CameraRigTest() { StartLevel(); }

    Vec3 Place() const { return camera->Object()->Position(); }
    Ref<Camera> Lens() const { return camera->GetComponent<Camera>(); }
};

TEST_F(CameraRigTest, TrailsTheHero) {
    Steer({0, 1}, 1);
    // The camera's rest place less its actual one is its lag. While the hero walks it is 2.2 to
    // 3.0 along x, and a stop of 1.5 seconds lets the camera catch up.
    EXPECT_NEAR((HeroPosition() - kCameraOffset - Place()).x, 2.6f, 0.4f);
    Steer({}, 1.5f);
    EXPECT_TRUE(IsNear(Place(), HeroPosition() - kCameraOffset));
}

TEST_F(CameraRigTest, ShakesAtHitsButNotAtHeals) {
    const auto shakesAt = [&](AttackInfoType type) {
        EventCenter::Broadcast(MyEventType::PlayerAttackInfo, type, std::string("1"), Ref<BaseEntity>(hero));
        // True as soon as the lens is off centre, false if that has not happened within 0.3
        // seconds.
        return RunUntil([&] { return Lens()->viewportOffset != Vec2(0); }, 0.3f);
    };
    EXPECT_FALSE(shakesAt(AttackInfoType::Green));
    EXPECT_TRUE(shakesAt(AttackInfoType::Critical));
    RunSeconds(0.4f);
    EXPECT_EQ(Lens()->viewportOffset, Vec2(0));
}

TEST_F(CameraRigTest, ADeathZoomsInSlowlyInGreyUntilARevive) {
    const auto losses = CountEvents(MyEventType::GameOver);
    hero->playerInfo->SetHp(0);
    // The loss is held back: none after 2.6 seconds, one after 3.1.
    RunSeconds(2.6f);
    EXPECT_EQ(*losses, 0);
    RunSeconds(0.5f);
    EXPECT_EQ(*losses, 1);
    // The hero has not been steered, so its place is the origin, and half the offset means that
    // the camera has come halfway in.
    EXPECT_TRUE(IsNear(Place(), -kCameraOffset / 2.f, 0.2f));
    EXPECT_GT(Lens()->screenEffects.at(0)->GetFloat("_Speed"), 0.5f);

    EventCenter::Broadcast(MyEventType::PlayerResurgence);
    // No time runs between the revive and these checks, so the listeners must undo everything
    // within the broadcast.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Lens()->screenEffects.empty());
    EXPECT_TRUE(IsNear(Place(), -kCameraOffset, 0.2f));
}

TEST_F(CameraRigTest, AnOrdinaryLevelIsWonAtOnce) {
    const auto wins = CountEvents(MyEventType::GameWin);
    Steer({0, 1}, 0.2f);
    EventCenter::Broadcast(MyEventType::CompleteLevelAllTask);
    // Counted before any time runs, so a delayed win would fail here.
    EXPECT_EQ(*wins, 1);
    EXPECT_FALSE(hero->isDrag || level->joystick->IsActivated());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(CameraRigTest, TheLastLevelEndsOnTheFirstReportedBoss) {
    // The hero is now in the last level of the first chapter, where the win waits for the camera.
    LevelManager::Instance().level = Account().chapterDatas().at(0).chapterData.maxLevel;
    const auto wins = CountEvents(MyEventType::GameWin);
    const auto boss = AddTarget({60, 0, 10});
    EventCenter::Broadcast(MyEventType::KillTaskComplete, boss);
    // The second boss lies on the other side of the origin, so the final position tells which of
    // the two the camera went to.
    EventCenter::Broadcast(MyEventType::KillTaskComplete, AddTarget({-60, 0, 0}));
    EventCenter::Broadcast(MyEventType::CompleteLevelAllTask);
    // The win falls between 4.8 and 5.3 seconds after the tasks were completed.
    RunSeconds(4.8f);
    EXPECT_EQ(*wins, 0);
    RunSeconds(0.5f);
    EXPECT_EQ(*wins, 1);
    EXPECT_TRUE(IsNear(Place(), boss->Object()->Position() - kCameraOffset * 0.3f, 0.3f));
}

TEST_F(CameraRigTest, EachCutsceneEndsOnceAndGivesTheCameraBack) {
    Assets::Define("Test/Cutscene",
                   "{class: Timeline, tracks: [{clip: {length: 1, tracks: {.: {position: [1, 2, 3]}}}}]}");
    std::vector<int> ended;
    // Two rounds, because an end action left over from the first would run again in the second and
    // put an extra 1 in `ended`.
    for (const int number : {1, 2}) {
        const auto condition = MakeShared<TaskConditionInfo>();
        condition->playable = Assets::Load<Timeline>("Test/Cutscene");
        condition->endAction = [&ended, number] { ended.push_back(number); };
        EventCenter::Broadcast(MyEventType::PlayCutscene, condition, true);
        RunSeconds(0.5f);
        EXPECT_TRUE(IsNear(Place(), {1, 2, 3}));
        // 1.1 seconds have now passed, and the clip lasts 1, so the camera must be back behind the
        // hero.
        RunSeconds(0.6f);
        EXPECT_TRUE(IsNear(Place(), -kCameraOffset, 0.2f));
    }
    EXPECT_EQ(ended, (std::vector{1, 2}));
}

}  // namespace
}  // namespace game::testing
