/*
 * Plays made-up levels from short texts and checks how their task list moves on. Each test hands
 * Play the task texts, and where needed the level's settings and enemy groups, then waits in game
 * time and reads the present task, events, log or scene. Changes to the loaded data are made
 * between Play and the first Wait, because the tasks start during that wait. Progress is reported
 * with TaskNext under a key of task type and index, by broadcasting events or by killing enemies.
 * Lists are padded with kEndless, which stays present until Kill_Boss01_1 is reported, so that a
 * step too many would show.
 */
#include "actors/npcs/npc_girl_entity_002.h"
#include "engine/animation/timeline.h"
#include "foundation/types/ui_dialog_type.h"
#include "level/tasks/active_range.h"
#include "level/tasks/convoy_task_com.h"
#include "level/tasks/task_info.h"
#include "task_fixture.h"

namespace game::testing {
namespace {

using TaskListTest = TaskFixture;

// Ends without any report, so a list gets past it by waiting alone.
constexpr const char* kPurchase = "{taskType: Purchase, index: 1}";

// Both conditions stand in one string and so form a single task. The written target of 5 does not
// hold KillBoss back here: two reports of 1 are enough once the other condition has its 3.
TEST_F(TaskListTest, FinishesOnceWhenEveryConditionIsMet) {
    Play(
        {"{taskType: Kill_Boss02, index: 1, conditionTargetAmount: 3},"
         "{taskType: KillBoss, index: 1, conditionTargetAmount: 5, isCreat: false}",
         kEndless, kEndless});
    Wait(0.5f);
    const Shared<TaskSystem> task = Tasks().presentTask;
    Tasks().TaskNext("Kill_Boss02_1", 4);
    EXPECT_EQ(task->taskConditions.at(0).nowAmount, 4);
    // 4 - 9 would be -5, but the amount stops at 0. The first condition is thereby open again, and
    // the KillBoss report that follows cannot end the task.
    Tasks().TaskNext("Kill_Boss02_1", -9);
    EXPECT_EQ(task->taskConditions.at(0).nowAmount, 0);
    Tasks().TaskNext("KillBoss_1", 1);
    Wait(0.5f);
    EXPECT_EQ(Present(), "Task1");

    Tasks().TaskNext("Kill_Boss02_1", 3);
    Tasks().TaskNext("KillBoss_1", 1);
    Wait(0.5f);
    EXPECT_EQ(Present(), "Task2");
}

// CompleteLevelTask goes out when the last task begins, not when it ends: it has been counted once
// while Task3 is still present and the level is not yet complete.
TEST_F(TaskListTest, AnnouncesTheLastTaskAndThenWins) {
    Play({kPurchase, kPurchase, kEndless});
    // The counters have to listen before the wait, during which both purchases end and the last
    // task begins.
    const Shared<int> lastBegins = CountOf(MyEventType::CompleteLevelTask);
    const Shared<int> won = CountOf(MyEventType::GameWin);
    Wait(1);
    EXPECT_EQ(Present(), "Task3");
    EXPECT_EQ(*lastBegins, 1);
    EXPECT_FALSE(Level().bCompleteLevelAllTask);

    Tasks().TaskNext("Kill_Boss01_1", 1);
    Wait(0.2f);
    EXPECT_TRUE(Level().bCompleteLevelAllTask);
    AwaitNextLevel();
    EXPECT_EQ(*won, 1);
    EXPECT_EQ(Levels().level, 2);
}

TEST_F(TaskListTest, AListThatEndsInAOnceOnlyTaskIsComplete) {
    Play({kPurchase, kPurchase});
    // Turns the second purchase into the once-only task. When it ends, a flag is saved under
    // chapter, level and taskId, here Chapter_1_Level_1_Task_Intro.
    TaskInfo& last = *Data().levelConfig->levelInfo->_taskList.at(1);
    last.isFirstActivate = true;
    last.taskId = "Intro";
    const Shared<int> completed = CountOf(MyEventType::CompleteLevelAllTask);
    Wait(0.6f);
    EXPECT_EQ(*completed, 1);
    EXPECT_TRUE(Level().bCompleteLevelAllTask);
    EXPECT_TRUE(SaveDataManager::GetBool("Chapter_1_Level_1_Task_Intro"));
}

TEST_F(TaskListTest, ListensForAnEventAndForOneWindowState) {
    // A task's index picks its behavior counting from 1, and an eventType may be given as a number
    // or by name.
    Play({"{taskType: Listening, index: 1}", "{taskType: Listening, index: 2}", kEndless},
         "listeningInfo: {behaviors: [{eventType: 44}, {eventType: UIPanels, uIDialogType: Buff, isShow: false}]}");
    Wait(0.5f);
    EventCenter::Broadcast(MyEventType::NpcShopTalkComplete);
    Wait(0.2f);
    // The same window opening is not enough: the second behavior asks for isShow false, so Task2
    // has to stay.
    EventCenter::Broadcast(MyEventType::UIPanels, UIDialogType::Buff, true);
    Wait(0.2f);
    EXPECT_EQ(Present(), "Task2");
    EventCenter::Broadcast(MyEventType::UIPanels, UIDialogType::Buff, false);
    Wait(0.2f);
    EXPECT_EQ(Present(), "Task3");
}

TEST_F(TaskListTest, ADialogueThatTheLevelLacksIsAFault) {
    // Index 2 becomes 1 when counted from 0, while the level has only entry 0. The fault text
    // therefore names 1.
    Play({"{taskType: Dialogue, index: 2}"}, "guideInfo: {dialogurInfos: [{}]}");
    Wait(0.5f);
    const std::vector<std::string> faults = TakeFaults();
    ASSERT_EQ(Count(faults), 1);
    EXPECT_TRUE(HasText(faults.front(), "没有对话索引：1"));
}

TEST_F(TaskListTest, ACutsceneWithTheCameraTakesTheControlsAndLeavesNothing) {
    const std::string timeline = "{tracks: [{target: ., clip: {length: 1}}]}";
    Play({kEndless, kEndless, kEndless, kEndless});
    Assets::Define("Test/Cutscene", "components: {TimelineDirector: {enabled: false, timeline: " + timeline + "}}");
    Assets::Define("Test/Camera", "class: Timeline\ntracks: [{clip: {length: 1}}]");
    // List positions 1 and 2 are Task2 and Task3. Both get the same cutscene, but only Task2 gets
    // a camera timeline, which is the difference under test.
    for (const int task : {1, 2}) {
        TaskConditionInfo& condition = *Data().levelConfig->levelInfo->_taskList.at(task)->taskConditions.at(0);
        condition.taskID = "Animation";
        condition.animationPrefab = Assets::Load<Template>("Test/Cutscene")->Root();
        if (task == 1) condition.playable = Assets::Load<Timeline>("Test/Camera");
    }
    Wait(0.5f);
    Tasks().TaskNext("Kill_Boss01_1", 1);
    Wait(0.6f);
    EXPECT_FALSE(Level().playerEntity->isMove);
    // The reference turns false once its object is destroyed, which is how the check below sees
    // that the first cutscene is gone. The one without a camera stays in the scene after its task.
    const Ref<SceneObject> first = Scenes::Find("Cutscene(Clone)");
    ASSERT_TRUE(first);

    Wait(1);
    EXPECT_EQ(Present(), "Task3");
    EXPECT_FALSE(first);
    EXPECT_TRUE(Level().playerEntity->isMove);
    Wait(1);
    EXPECT_EQ(Present(), "Task4");
    EXPECT_TRUE(Scenes::Find("Cutscene(Clone)"));
}

// Overtaking

constexpr const char* kRace = "{taskType: Surpass, index: 1}, {taskType: KillBoss, index: 1}";
constexpr const char* kLeader =
    "[{killObjects: [{name: A, killObjects: [{bossPrefabPath: Punk, position: [90, 0, -9]}]}]}]";

// Looks at 19 and at 19 + 2 = 21 seconds, one on each side of the twentieth. The game time of 60
// keeps the time limit out of the way.
TEST_F(TaskListTest, OvertakingCountsFromTheTwentiethSecond) {
    Play({kRace}, "gameTime: 60", kLeader);
    Wait(19);
    EXPECT_FALSE(Tasks().presentTask->taskConditions.at(0).isFinish);
    Wait(2);
    EXPECT_EQ(Tasks().presentTask->taskConditions.at(0).nowAmount, 1);
}

// With a game time of 3 the hero is alive at 2.5 seconds and dead at 3.5.
TEST_F(TaskListTest, TheHeroDiesWhenTheTimeToOvertakeIsUp) {
    Play({kRace}, "gameTime: 3", kLeader);
    Hero().isLockHp = false;
    Wait(2.5f);
    EXPECT_GT(Hero().Hp(), 0);
    Wait(1);
    EXPECT_EQ(Hero().Hp(), 0);
}

// Placements

TEST_F(TaskListTest, PlacedObjectsGoWithTheirTaskOrWithTheLevel) {
    // The target of 4 equals the number of placements. Nobody points to a kill group that the
    // level lacks, which is logged, yet the task still ends. Both walls go when Task3 begins; the
    // prop names no task and stays until the level is left.
    Play({"{taskType: Create, index: 1, conditionTargetAmount: 4}", kEndless, kEndless}, R"(
creatInfo:
  creats:
    - creats:
        - {creatType: AirWall, gamePropConfigId: 11, isHide: true, hideConditionId: Task3}
        - {creatType: AirWall, gamePropConfigId: 12, isHide: true, hideConditionId: Task3}
        - {creatType: Prop, gamePropConfigId: 13, isHide: true}
        - {Name: Nobody, creatType: Figure, killGroupsIndex: 1, gamePropConfigId: 1, killObjectIndex: 0})");
    AddProp(11, {20, 0, 0}, 4, "AirWall");
    AddProp(12, {30, 0, 0}, 40, "AirWall");
    AddProp(13, {10, 0, 5}, 0, "GameProp/Prop_ZhaDan");
    Wait(0.6f);
    EXPECT_EQ(Present(), "Task2");
    EXPECT_TRUE(Logged("Creat:Nobody Group:1 Wave:1 Object:0"));
    const Ref<SceneObject> wall = Scenes::Find("AirWall(Clone)");
    ASSERT_TRUE(wall);
    EXPECT_EQ(wall->Position(), Vec3(20, 0, 0));
    EXPECT_EQ(wall->LocalScale().z, 4);
    const Ref<SceneObject> prop = Level().playCutsceneHide.at(0);

    // Ends Task2 and so begins Task3. Both walls share one clone name, so a single failed search
    // shows that neither is left.
    Tasks().TaskNext("Kill_Boss01_1", 1);
    Wait(0.3f);
    EXPECT_FALSE(Scenes::Find("AirWall(Clone)"));
    EXPECT_TRUE(prop);
    WinAndGoOn();
    EXPECT_FALSE(prop);
}

// The figures are placed by Task1 but become active with Task2. Both die in the same frame, and a
// second advance from the second death would show as Task4 instead of Task3.
TEST_F(TaskListTest, TwoPlacedEnemiesKilledAtOnceEndOnlyTheirOwnTask) {
    const std::string figure =
        "{creatType: Figure, killGroupsIndex: 1, gamePropConfigId: 1, activateConditionId: Task2, ";
    Play({"{taskType: Create, index: 1, conditionTargetAmount: 2}", "{taskType: KillBoss, index: 1, isCreat: false}",
          kEndless, kEndless},
         "creatInfo: {creats: [{creats: [" + figure + "killObjectIndex: 1}, " + figure + "killObjectIndex: 2}]}]}",
         "[{killObjects: [{killObjects: [{bossPrefabPath: Punk, position: [80, 0, 5]},"
         " {bossPrefabPath: Punk, position: [80, 0, -5]}]}]}]");
    Wait(1);
    EXPECT_EQ(Present(), "Task2");
    const auto enemies = Scenes::FindComponents<BaseBossEntity>();
    ASSERT_EQ(Count(enemies), 2);
    for (const Ref<BaseBossEntity>& enemy : enemies) Kill(enemy);
    Wait(0.5f);
    EXPECT_EQ(Present(), "Task3");
}

// Task2 and Task3 are the same kind of cue, but the merchant answers only to Task3_1. Reporting
// Behavior_1 ends Task2; Task3 then starts her introduction and ends by itself, which leaves Task4
// present.
TEST_F(TaskListTest, AMerchantActsOnlyOnHerCueAndLeavesWithHerTask) {
    constexpr const char* kCue = "{taskType: Behavior, index: 1}";
    Play({"{taskType: Create, index: 1}", kCue, kCue, kEndless, kEndless},
         "creatInfo: {creats: [{creats: [{creatType: FigureNpc, gamePropConfigId: 11, hideConditionId: Task5,"
         " executeBehaviors: [{executeId: Task3_1}]}]}]}");
    AddProp(11, {20, 0, 3}, 0);
    Data().levelConfig->BuffNpcName = LevelConfigData::kDoctor;
    Wait(1);
    const Ref<NpcGirlEntity002> girl = Scenes::FindComponent<NpcGirlEntity002>();
    ASSERT_TRUE(girl);
    EXPECT_EQ(girl->Object()->Position(), Vec3(20, 0, 3));
    EXPECT_EQ(Present(), "Task2");
    EXPECT_EQ(girl->FsmStateType(), NpcState::StandState);

    girl->ShowUI = NpcGirlEntity002::UIType::None;
    Tasks().TaskNext("Behavior_1", 1);
    Wait(0.4f);
    EXPECT_EQ(Present(), "Task4");
    EXPECT_EQ(girl->FsmStateType(), NpcState::IntroduceState);
    Wait(4);
    EXPECT_EQ(girl->FsmStateType(), NpcState::StandState);

    int deaths = 0;
    girl->onDeathAction += [&deaths](Ref<BaseEntity>) { ++deaths; };
    // A second death must not be announced again, or whoever counts deaths would count her twice.
    girl->OnDeath({});
    girl->OnDeath({});
    EXPECT_EQ(deaths, 1);
    // Ends Task4; the start of Task5, her hideConditionId, removes her.
    Tasks().TaskNext("Kill_Boss01_1", 1);
    Wait(0.3f);
    EXPECT_FALSE(girl);
}

// Ranges

TEST_F(TaskListTest, ADistanceTriggerAnnouncesAReturnOnlyAsAGuide) {
    Play({kEndless});
    const auto trigger = SceneObject::Create("Kiosk")->AddComponent<ConvoyTaskCom>();
    std::string heard;
    trigger->enterTriggerDistance += [&heard] { heard += "in "; };
    trigger->exceedTriggerDistance += [&heard] { heard += "out "; };
    // The hero goes from 0 to 20 and back against a distance of 5. The plain trigger adds only
    // "out ", the guide adds "out in ". Standing inside at the start announces nothing.
    for (const bool isGuide : {false, true}) {
        trigger->Init(5, true, isGuide);
        for (const float x : {0.f, 20.f, 0.f}) {
            MoveHeroTo({x, 0, 0});
            Wait(0.1f);
        }
    }
    EXPECT_EQ(heard, "out out in ");
}

TEST_F(TaskListTest, ABlockIsActiveOnlyWhileWhatItWatchesIsInItsBox) {
    Play({kEndless});
    const auto range = SceneObject::Create("Block")->AddComponent<ActiveRange>();
    range->XWidth = range->ZWidth = 10;
    range->Center = {5, 0, 0};
    Wait(0.1f);
    EXPECT_FALSE(range->Object()->IsActive());
    const Ref<SceneObject> watched = SceneObject::Create("Watched");
    // The box is 10 wide around (5, 0, 0), so x runs from 0 to 10 and z from -5 to 5. This point
    // is on its corner and far above it: the edges count as inside and height is ignored.
    watched->SetPosition({10, 99, -5});
    range->SetTargetGameobjtct(watched);
    Wait(0.1f);
    EXPECT_TRUE(range->Object()->IsActive());
}

}  // namespace
}  // namespace game::testing
