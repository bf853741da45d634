/*
 * Checks the tasks that are solved by staying at a place, with their marker, bomb, weapon and exit
 * variants. A test writes its task list with `Play`, adds the prop rows that the find entries name
 * by id, waits for the first find to start and then moves the hero with `Stay`. Progress is read
 * from the present task's id, and the target, marker and locks from the level. The waits follow
 * the tasks' own delays, so their order and length matter.
 */
#include "equipment/manager/equip_manager.h"
#include "level/tasks/bomb.h"
#include "level/tasks/guide_effect_entity.h"
#include "playerdata/settings/game_settings_mangaer.h"
#include "task_fixture.h"
#include "ui/windows/ui_manager.h"

namespace game::testing {
namespace {

const Vec3 kNear{20, 0, 0};
const Vec3 kFar{60, 0, 0};

class FindTaskTest : public TaskFixture {
protected:
    /// A find at `kNear`, then one at `kFar`, each with those further fields.
    void Seek(const std::string& first, const std::string& second, const std::string& firstKind = "Find") {
        // The endless task at the end keeps the level from being won, so a finished second find
        // can be read as "Task3".
        Play({"{taskType: " + firstKind + ", index: 1}", "{taskType: Find, index: 2}", kEndless},
             "findInfo: {findObjectInfos: [{levelPropConfigId: 11, " + first + "}, {levelPropConfigId: 12, " + second +
                 "}]}");
        // The ids match the levelPropConfigId of the entries above. A Distance of 5 against the 40
        // units between both places keeps a stay at one from counting for the other.
        AddProp(11, kNear, 5);
        AddProp(12, kFar, 5);
        Wait(2.4f);
    }

    void Stay(Vec3 place, float seconds) {
        MoveHeroTo(place);
        Wait(seconds);
    }

    static Ref<GuideEffectEntity> Marker() { return Scenes::FindComponent<GuideEffectEntity>(); }
};

constexpr const char* kMarked = "effect: FX_task_marker";

TEST_F(FindTaskTest, TheStayHasToBeUnbroken) {
    Seek("triggerTime: 3", "triggerTime: 0");
    EXPECT_EQ(Level().findTarget->InitPos, kNear);
    Stay(kNear, 2);
    // Steps back to the origin, 20 units away, for a moment. The two stays add up to 4.5 seconds,
    // yet the 3 that are needed start anew: 2.5 is too short, and 0.8 more is enough.
    Stay({}, 0.1f);
    Stay(kNear, 2.5f);
    EXPECT_EQ(Present(), "Task1");
    Wait(0.8f);
    EXPECT_EQ(Present(), "Task2");
    Stay(kFar, 2.3f);
    EXPECT_EQ(Present(), "Task3");
}

TEST_F(FindTaskTest, TheMarkerMovesOnAndGoesWithTheLevel) {
    Seek(kMarked, kMarked);
    const Ref<GuideEffectEntity> marker = Marker();
    EXPECT_EQ(marker->Object()->Position(), kNear);
    Stay(kNear, 0.5f);
    EXPECT_TRUE(marker->Object()->IsActive());
    Wait(1);
    // The search finds no marker between the two finds, because it is switched off; the same
    // object then comes back at the new place.
    EXPECT_FALSE(Marker());
    Wait(1);
    EXPECT_EQ(Marker(), marker);
    EXPECT_EQ(marker->Object()->Position(), kFar);
    WinAndGoOn();
    EXPECT_FALSE(Marker());
}

TEST_F(FindTaskTest, AMarkerThatHasBeenDestroyedIsPlayedAnew) {
    Seek(kMarked, kMarked);
    const Ref<GuideEffectEntity> marker = Marker();
    Stay(kNear, 1.5f);
    // Destroys the marker after the first find is done, so the second cannot reuse it and has to
    // create another to go on.
    marker->Object()->Destroy();
    Stay(kFar, 1.5f);
    EXPECT_EQ(Present(), "Task3");
}

TEST_F(FindTaskTest, ABombFindAfterAnotherFindReportsOnceAndLetsTheHeroGo) {
    Seek("triggerTime: 0.2", std::string(kMarked) + ", afterType: Bomb, triggerTime: 1");
    Stay(kNear, 3);
    // Kept because the present task has moved on by the time its count is read.
    const Shared<TaskSystem> task = Tasks().presentTask;
    Stay(kFar, 0.2f);
    EXPECT_TRUE(Level().playerEntity->IsLock());
    ASSERT_TRUE(session->RunUntil([] { return static_cast<bool>(Scenes::FindComponent<Bomb>()); }, 4));

    // A pause has to hold the bomb: it is still there after 3 paused seconds and gone within 3
    // running ones.
    EventCenter::Broadcast(MyEventType::GamePause, true);
    Wait(3);
    EXPECT_TRUE(Scenes::FindComponent<Bomb>());
    EventCenter::Broadcast(MyEventType::GamePause, false);
    Wait(3);
    EXPECT_FALSE(Scenes::FindComponent<Bomb>());
    EXPECT_FALSE(Marker());
    EXPECT_FALSE(Level().playerEntity->IsLock());
    // Exactly one report, although another find came before this one and the pause fell in
    // between.
    EXPECT_EQ(task->taskConditions.at(0).nowAmount, 1);
    EXPECT_EQ(Present(), "Task3");
}

TEST_F(FindTaskTest, AWeaponGoesIntoTheBagOfAnArmedHero) {
    Seek("prefab: GameProp/Prop_Weapon, triggerTime: 1", "triggerTime: 0", "Find_Weapon");
    ASSERT_TRUE(Marker());
    const float power = EquipManager::Instance().AllPower();
    Shared<EquipInfos> gained;
    EventCenter::Addlistener(MyEventType::GetEquip,
                             Action<Shared<BaseSubclassType>, Shared<EquipInfos>>(
                                 this, [&gained](auto, Shared<EquipInfos> item) { gained = item; }));
    Stay(kNear, 1.3f);
    EXPECT_EQ(Present(), "Task2");
    EXPECT_FALSE(Marker());
    ASSERT_TRUE(gained);
    EXPECT_EQ(gained->quality, 4);
    // The weapon is gained but not put on, so the power of the worn equipment stays as it was.
    EXPECT_EQ(EquipManager::Instance().AllPower(), power);
}

TEST_F(FindTaskTest, TheExitOpensLaterAndAllowsNoPauseMeanwhile) {
    // 1 XP is too little for a new level, so no buff choice comes between the start and the exit.
    // The target appears between 3.4 and 3.9 seconds, and pausing is barred until then.
    Play({"{taskType: Find, index: 1}"}, "xp: 1\nfindInfo: {findObjectInfos: [{name: 胜利, levelPropConfigId: 11}]}");
    AddProp(11, kNear, 5);
    Wait(3.4f);
    EXPECT_FALSE(GameSettingsMangaer::Instance().isMayPause);
    EXPECT_FALSE(Level().findTarget);
    Wait(0.5f);
    EXPECT_TRUE(GameSettingsMangaer::Instance().isMayPause);
    EXPECT_TRUE(Level().findTarget);
}

TEST_F(FindTaskTest, AnExitThatLevelsTheHeroUpOpensAfterTheBuffChoice) {
    Play({"{taskType: Find, index: 1}"}, "xp: 100\nfindInfo: {findObjectInfos: [{name: 胜利, levelPropConfigId: 11}]}");
    AddProp(11, kNear, 5);
    // The 10 seconds are far more than the exit needs otherwise, so the open choice is what holds
    // back both the target and the stored level.
    Do("until BuffUIWindow 10\nwait 10");
    EXPECT_FALSE(Level().findTarget);
    EXPECT_NE(SaveDataManager::GetInt(resume::kLevel), 2);

    UIManager::CloseUIWindow("BuffUIWindow");
    Wait(0.8f);
    // Closing the choice stores the next level and allows pausing first; the target follows within
    // another second.
    EXPECT_EQ(SaveDataManager::GetInt(resume::kLevel), 2);
    EXPECT_TRUE(GameSettingsMangaer::Instance().isMayPause);
    EXPECT_FALSE(Level().findTarget);
    Wait(1);
    EXPECT_TRUE(Level().findTarget);
}

}  // namespace
}  // namespace game::testing
