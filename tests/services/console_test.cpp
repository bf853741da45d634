/*
 * Checks the in-game debug console, its log store and a few developer helpers. Console tests find
 * a control by the text it shows, press it through a command, and then compare the account, the
 * level or the console's texts. The DEBUG button unfolds the console and folds it up again, and
 * while unfolded it keeps taps and typing from the game. The log store and the helpers are called
 * directly, without the console.
 */
#include <gmock/gmock.h>

#include <set>
#include <thread>

#include "actors/hero/player_entity.h"
#include "combat/buffs/buff_able.h"
#include "combat/entity/base_info.h"
#include "engine/core/files.h"
#include "engine/debug_gui/debug_gui.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/widgets/inspection.h"
#include "engine/widgets/pointer.h"
#include "equipment/manager/equip_manager.h"
#include "equipment/model/equip_content_save.h"
#include "level/control/game_manager.h"
#include "level/loading/level_manager.h"
#include "playerdata/account/user_data_manager.h"
#include "progression/fashion/fashion_manager.h"
#include "services/console/debug_player_log.h"
#include "services/console/log_capture.h"
#include "services/dev_tools/drop_debug.h"
#include "services/dev_tools/output_log.h"
#include "services/dev_tools/utils_editor_tool.h"
#include "support/drive_process.h"
#include "support/game_fixture.h"

namespace game {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

class Console : public testing::GameFixture {
protected:
    void OpenAfter(const std::string& commands) {
        // The switch has to be set before the first command, with which the game starts.
        options.debug = true;
        Do(commands + "\nconsole DEBUG");
    }
    std::vector<std::string> Press(const std::string& control) {
        return FromJson<std::vector<std::string>>(Do("console " + control).At("texts"));
    }
};

TEST_F(Console, WithoutTheSwitchNothingShowsEvenIfItIsMade) {
    Do("wait 1");
    const Ref<SceneObject> object = DebugPlayerLog::Instance().Object();
    Do("wait 0.1");
    EXPECT_THAT(Press(""), IsEmpty());
    EXPECT_FALSE(object->IsActive());
}

TEST_F(Console, TheDataTabChangesTheAccountAndKeepsTapsFromTheGame) {
    OpenAfter("lobby");
    EXPECT_FALSE(Try("tap Start").At("ok").AsBool());
    EXPECT_THAT(Pointers::HitsAt(ScreenSize() / 2.f), IsEmpty());
    const std::int64_t gold = Account().UserMoney();
    const int diamonds = Account().UserDiamond();
    // The amount 5000000000 fits the 64-bit gold but not the diamonds, which are an int. Pressing
    // 增加钻石 (add diamonds) with it must change nothing, so the earlier 1000 is their whole gain;
    // cut to 32 bits it would add 705032704. The 7 then replaces it for the cheats below.
    Do("console 增加钻石\nconsole 1000 5000000000\nconsole 增加金币\nconsole 增加钻石\nconsole 5000000000 7");
    EXPECT_EQ(Account().UserMoney(), gold + 5'000'000'000);
    EXPECT_EQ(Account().UserDiamond(), diamonds + 1000);

    for (const char* cheat : {"增加宝石",     "增加体力",     "增加异能",     "增加觉醒石",   "增加觉醒药剂",
                              "增加天赋点",   "增加战令经验", "增加普通经验", "增加签到天数", "增加登录天数",
                              "解锁所有章节", "获得手表",     "获得所有装备", "获得所有时装", "Log存档数据",
                              "清除下载缓存", "低质量",       "不限制",       "去广告",       "测试广告"}) {
        Press(cheat);
    }
    const auto watches = EquipManager::Instance().GetEquipTypeInfo(AllEquipType::Watches);
    EXPECT_EQ(Count(watches->GetBaseSubclass("Watches", AllEquipType::Watches)->EquipInfos()), 51);
    EXPECT_TRUE(Account().chapterDatas().at(9).chapterDataSava->isPass);
    EXPECT_TRUE(FashionManager::Instance().IsHasFashion(1005));
    EXPECT_EQ(Engine::Current().targetFrameRate, -1);
    EXPECT_THAT(Press(""), Contains("去广告 - True"));
    EXPECT_THAT(Press("!"), IsEmpty());
}

TEST_F(Console, TheLargestAmountsFillABalanceWithoutOverflowingIt) {
    OpenAfter("lobby");
    // The first press gives at least 1000 diamonds, so adding 2147483647 would go past the range
    // of int and has to stop at its largest value. Gold does the same at 64 bits.
    Do("console 增加钻石\nconsole 1000 2147483647\nconsole 增加钻石");
    Do("console 2147483647 9223372036854775807\nconsole 增加金币");
    EXPECT_EQ(Account().UserDiamond(), std::numeric_limits<int>::max());
    EXPECT_EQ(Account().UserMoney(), std::numeric_limits<std::int64_t>::max());
}

TEST_F(Console, TypingIntoAFieldDoesNotWalkTheHero) {
    OpenAfter("lobby\nstart 1 1 0\nwait 1");
    const auto walksOnW = [this] {
        const Json before = State().At("hero").At("z");
        Input::PostKey(Key::W, true);
        Do("wait 0.3");
        Input::PostKey(Key::W, false);
        return State().At("hero").At("z") != before;
    };
    // Pressing the amount field puts the cursor in it. DEBUG then folds the console up and gives
    // the keys back to the game.
    Press("1000");
    EXPECT_FALSE(walksOnW());
    Press("DEBUG");
    EXPECT_TRUE(walksOnW());
}

TEST_F(Console, TheSaveIsWipedOnlyByTwoPressesWhileExpanded) {
    {
        // The wipe ends the game, so this part runs in a process of its own. Folding the console
        // up and opening it again forgets the first press of 清空数据 (clear data), so the next one
        // counts as a first press too and the gold is still there.
        testing::DriveProcess game(dataDir.Path(), {"--debug"});
        game.Do(
            "lobby\nconsole DEBUG\nconsole 增加金币\nconsole 清空数据\nconsole DEBUG\nconsole DEBUG\nconsole 清空数据");
        EXPECT_GT(game.Do("state").At("gold").AsInt(), 1000);
        // The button now reads 再次点击清空数据 (press again to clear data). The command is written
        // without waiting for an answer, as the process ends instead.
        game.WriteLine("console 再次点击清空数据");
        game.Wait();
    }
    Do("until PrivacyUIWindow\ntap Accept\nwait 0.5");
    EXPECT_EQ(Account().UserMoney(), 300);
}

TEST_F(Console, ThePlayingTabCheatsInARunningLevel) {
    OpenAfter("lobby\nstart 1 1 0\nwait 3");
    const Ref<GameManager> level = GameManager::Instance();
    BaseInfo& hero = *level->playerEntity->baseInfo;
    EXPECT_THAT(Press("锁血"), Contains("锁血-True"));
    // 攻击设为1 sets the attack to 1 and 加攻击 adds 1000 to it, hence 1001.
    Do("console 取消攻击\nwait 2\nconsole 攻击设为1\nconsole 加攻击");
    EXPECT_EQ(hero.Atk(), 1001);

    const int enemies = Count(level->allBossList);
    Do("console \"\" HeroSlow\nconsole 添加BUFF\nconsole \"\" Gunman\nconsole 创建敌人\nconsole 掉落物品\nconsole "
       "切换时装");
    EXPECT_TRUE(level->playerEntity->buffAble->HasBuff("HeroSlow"));
    EXPECT_EQ(Count(level->allBossList), enemies + 1);
    EXPECT_TRUE(LevelManager::Instance().fishionShow);
    Do("console 脱试用时装\nconsole 一击必杀");
    EXPECT_FALSE(LevelManager::Instance().fishionShow);

    // Another wave may follow a kill and gets 3 seconds to arrive. The limit of ten rounds keeps a
    // level that does not finish from looping for ever.
    for (int wave = 0; wave < 10 && !level->findTarget; ++wave) Do("console 击杀敌人\nwait 3");
    EXPECT_THAT(level->allBossList, IsEmpty());
    Do("console 飞到传送门\nconsole DEBUG\nautoplay level");
}

TEST_F(Console, TheLogTabsFilterMessagesAndShowErrorsWithTheirTrace) {
    OpenAfter("wait 1");
    Do("console Log\nconsole 清空");
    Log::Info("apple");
    std::thread([] { Log::Info("pineapple"); }).join();
    Log::Info("pear");
    Log::Warning("apple warning");
    Log::Error("worm");
    const auto body = [this](const std::string& control) {
        std::vector<std::string> texts = Press(control);
        // The messages follow the 清空 (clear) button among the texts. The button has to be there,
        // since the result starts one past it.
        return std::vector(std::ranges::find(texts, "清空") + 1, texts.end());
    };
    // The newest message comes first. pear does not match, and the warning is kept out by its
    // level. The filter typed here does not hide worm under Error.
    EXPECT_THAT(body("\"\" apple"), ElementsAre("pineapple", "apple"));
    EXPECT_THAT(body("Error"), ElementsAre("worm", StartsWith("engine::Log::Error")));
    EXPECT_THAT(body("清空"), IsEmpty());
}

/// By screen height, at the reference width.
class CollapsedConsole : public Console, public ::testing::WithParamInterface<int> {
protected:
    CollapsedConsole() {
        options.debug = true;
        options.size = Vec2(720, GetParam());
    }

    /// The game's controls under the console's button, which would take their taps.
    std::set<std::string> ControlsUnderTheButton() {
        const auto& items = DebugGui::Get().Items();
        const auto button = std::ranges::find(items, "DEBUG", &DebugGui::Item::text);
        // A text in the set makes a missing button fail the test, where an empty set would pass as
        // nothing covered.
        if (button == items.end()) return {"no DEBUG button"};
        // The box is copied while the console is still active, because the list of items changes
        // once it is hidden.
        const Rect box = button->box;
        const Ref<SceneObject> console = DebugPlayerLog::Instance().Object();
        // With the console hidden, hits go to the game's own controls. Nine points are tried, set
        // in a little from the button's edges, and the foremost hit at a point counts.
        console->SetActive(false);
        Do("wait 0.1");
        std::set<std::string> covered;
        for (const float x : {0.02f, 0.5f, 0.98f}) {
            for (const float y : {0.05f, 0.5f, 0.95f}) {
                const auto hits = Pointers::HitsAt(box.min + box.Size() * Vec2(x, y));
                const auto control = hits.empty() ? nullptr : Pointers::HandlerOf(hits.front(), Gesture::Click);
                if (control) covered.insert(Inspection::PathOf(*control));
            }
        }
        console->SetActive(true);
        Do("wait 0.1");
        return covered;
    }
};

TEST_P(CollapsedConsole, CoversNoControlOfTheLobbyTheGearOrAFight) {
    for (const char* screen : {"lobby", "tap EquipTab/btn", "open IntensifyUIWindow", "start 1 1 0\nwait 1"}) {
        Do(Format("{0}\nwait 0.5", screen));
        EXPECT_THAT(ControlsUnderTheButton(), IsEmpty()) << screen;
    }
}

// At a width of 720 the shapes run from 16:9 to 21:9: 720 * 16 / 9 = 1280 and 720 * 21 / 9 = 1680.
INSTANTIATE_TEST_SUITE_P(Shapes, CollapsedConsole, ::testing::Values(1280, 1559, 1680));

TEST(LogCapture, TheHundredAndFirstMessageDropsTheOldestQuarter) {
    LogCapture capture;
    for (int i = 1; i <= 101; ++i) capture.logMessageReceivedThreaded(ToText(i), "at " + ToText(i), LogLevel::Info);
    // The 101st message drops the oldest 25: 101 - 25 = 76. The list runs from newest to oldest,
    // so its last entry is 26.
    ASSERT_EQ(Count(capture.Messages()), 76);
    EXPECT_EQ(capture.Messages().back().condition, "26");
    EXPECT_EQ(capture.Messages().back().stackTrace, "at 26");
}

using DevTools = engine::testing::EngineFixture;

TEST_F(DevTools, TheProbeAndTheScrollerWorkInAScene) {
    const Ref<SceneObject> root = Spawn(R"(
components: {DropDebug: {}, MeshRenderer: {}, MyTest: {material: "@"}}
children:
  - {name: Still, components: {BoxCollider: {}, RigidBody: {isKinematic: true}}}
  - {name: Twin, components: {BoxCollider: {}, RigidBody: {isKinematic: true}}}
  - {name: Mover, position: [9, 0, 0], components: {BoxCollider: {}}}
)");
    EXPECT_TRUE(Logged("allColldier:3"));
    DropDebug::Recodr();
    root->Children().at(2)->Translate({5, 0, 0});
    DropDebug::LogDyam();
    EXPECT_TRUE(Logged("Mover") && !Logged("Twin"));
    std::vector<Ref<SceneObject>> bodies;
    // Still and Twin lie in the same place, and the second of the pair is the one logged. This has
    // to follow the check above, which expects no Twin in the log yet.
    DropDebug::_FindOverride(root, bodies);
    EXPECT_TRUE(Logged("Twin") && !Logged("Still"));

    RunFrames(10);
    EXPECT_NEAR(root->GetComponent<MeshRenderer>()->SharedMaterial()->GetTextureOffset().x, 0.01f, 1e-5f);
}

TEST_F(DevTools, HelpersPrefixLevelsReadTheEventAndEditFiles) {
    OutputLog::Log("x", 2);
    OutputLog::LogErrorFormat(3, "{0} of {1}", 1, "y");
    EXPECT_TRUE(Logged("#2#x") && Logged("#3:1 of y"));

    std::string seen;
    DebugGui::Get().onGui += [&](DebugGui&) {
        seen += UtilsEditorTool::GetMouseDown(0)          ? "down "
                : UtilsEditorTool::GetMouseUp(0)          ? "up "
                : UtilsEditorTool::GetKeyDown(Key::Space) ? "space "
                                                          : "";
    };
    Input::Post({.kind = PointerInput::Kind::Down});
    Input::Post({.kind = PointerInput::Kind::Up});
    RunFrames(2);
    Input::PostKey(Key::Space, true);
    RunFrames(1);
    EXPECT_EQ(seen, "down up space ");
    // Space is still down here, but the helper goes by the current gui event, and outside onGui
    // there is none.
    EXPECT_FALSE(UtilsEditorTool::GetKeyDown(Key::Space));

    const testing::TempDir folder;
    const std::string script = folder.Path() + "/script";
    ReplaceFile(script, "b\na a\na\na\n");
    UtilsEditorTool::ReplaceCsScriptContext(script, "a", "c", 3, 2);
    EXPECT_EQ(ReadFile(script), "b\nc c\nc\na\n");
}

}  // namespace
}  // namespace game
