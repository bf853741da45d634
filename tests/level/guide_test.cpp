/*
 * Plays tutorials, both the shipped ones and short excerpts written in the tests. An excerpt is a
 * list of steps that GuideManager works through one at a time, with a mask over the screen that
 * holds back taps and shows the dialogue. Begin stores an excerpt as an asset and starts it, while
 * Await and ReadLines move the game on until the guide is ready for the next tap. GuideID keeps
 * which excerpts have been passed, and that decides what a new start shows.
 */
#include "engine/render/material.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "equipment/model/equip_tools.h"
#include "level/guide/guide_id.h"
#include "level/guide/guide_manager.h"
#include "level/guide/guide_mask_controller.h"
#include "playerdata/account/user_data_manager.h"
#include "tasks/task_fixture.h"
#include "ui/windows/ui_layer_manager.h"
#include "ui/windows/ui_manager.h"

namespace game::testing {
namespace {

class GuideTest : public TaskFixture {
protected:
    static GuideManager& Guide() { return GuideManager::Instance(); }
    static Ref<SceneObject> Mask() { return Guide().MaskController()->Object(); }
    // The mask's button becomes active once the current line may be tapped away.
    static bool CanGoOn() { return Mask()->At("Dialog/btn_Mask")->IsActive(); }

    // The steps are the inside of a list, separated by commas. Only one excerpt can run at a time,
    // so an earlier one must have ended.
    static void Begin(const std::string& name, const std::string& steps) {
        Assets::Define("Config/GuideAssets/" + name, "class: GuideExcerpt\ninfos: [" + steps + "]");
        Guide().StartGuide(name);
    }

    void Await(const std::function<bool()>& condition) {
        // Throws instead of recording a failure, since later taps would make no sense, and puts
        // what is on the screen into the message.
        if (!session->RunUntil(condition, 30)) throw Error("the tutorial is stuck in " + Present());
    }

    // Taps through dialogue lines, waiting for each to finish first, and checks on the way that no
    // text runs out of its box.
    void ReadLines(int count) {
        for (int i = 0; i < count; ++i) {
            Await(CanGoOn);
            EXPECT_EQ(Do("look").Get("overflows").Dump(), "[]");
            Do("tap btn_Mask");
        }
    }
};

TEST_F(GuideTest, AFirstStartIsGuidedThroughTheTutorialIntoTheFirstLevel) {
    Do("until PrivacyUIWindow\ntap Accept\nuntil OldTown");
    ReadLines(2);
    EXPECT_TRUE(Guide().FX_ui_yindao_tishi()->IsActive());
    EXPECT_TRUE(IsOpen("GuideTipsUIWindow"));
    EXPECT_FALSE(IsOpen("GameProgressUIWindow"));
    // A long walk, well past the time in which enemies would otherwise have come, and it also puts
    // out the hint for moving.
    Do("stick 0 1\nwait 20\nstick 0 0");
    EXPECT_FALSE(Guide().FX_ui_yindao_tishi()->IsActive());
    EXPECT_TRUE(Level().allBossList.empty()) << "nobody comes while the guide talks";
    ReadLines(2);

    Await([] { return static_cast<bool>(Level().findTarget); });
    Do("stick 0 1");
    // Stops waiting 2 units short of the target's x, with the stick still held, and only then lets
    // go.
    Await([] { return Level().playerEntity->Object()->Position().x > Level().findTarget->InitPos.x - 2; });
    Do("stick 0 0");
    // Reaching the goal is not enough: the tutorial counts as passed only when the first level has
    // been loaded.
    EXPECT_TRUE(GuideID::IsUnPass(GuideID::StartGame));
    AwaitNextLevel();
    EXPECT_FALSE(GuideID::IsUnPass(GuideID::StartGame));
    EXPECT_EQ(Levels().level, 1);
    EXPECT_FALSE(IsOpen("GuideTipsUIWindow"));
}

TEST_F(GuideTest, WaitsTypesAndThenMarksItselfPassed) {
    Boot();
    Begin(
        "Lesson",
        "{actionType: Wait, actionValue: '1.5'}, {actionType: Dialogue, messageValue: 一二三四五六七八九十abcdefghij},"
        "{actionType: SignGuidePass}");
    // After the wait of 1.5 seconds the 20 characters are typed at about a tenth of a second each.
    // At 1.8 seconds the line is unfinished, and 0.25 later it is done. Ten of them are Chinese
    // and take several bytes each, so characters must be counted, not bytes.
    Wait(1.5f + 1.8f);
    EXPECT_FALSE(CanGoOn());
    try {
        Guide().StartGuide(GuideID::EquipLevelUp);
        ADD_FAILURE() << "two excerpts at once";
    } catch (const Error& error) {
        // The message names the running excerpt and its step counted from 0, here the dialogue.
        EXPECT_STREQ(error.what(), "[GuideManager] is on guideing:Lesson:1");
    }
    Wait(0.25f);
    Do("tap NextButton\nwait 0.5");
    EXPECT_FALSE(GuideID::IsUnPass("Lesson"));
    EXPECT_FALSE(Guide().IsOnGuide());
    EXPECT_FALSE(Mask()->IsActive());
}

// A failed step skips the rest, so the SignGuidePass behind it is not reached and the excerpt will
// be offered again. It must also release the guide, or the second Begin would throw.
TEST_F(GuideTest, AFailedStepEndsTheExcerptUnpassed) {
    Boot();
    const Shared<int> ended = CountOf(MyEventType::GuideEnd);
    Begin("BadWait", "{actionType: Wait, actionValue: abc}, {actionType: SignGuidePass}");
    // A bad number is noticed at once, while a missing control is reported only after some frames.
    EXPECT_TRUE(Logged("禁止点击时长动作时间格式不对：abc"));
    Begin("BadPath", "{actionType: Click, actionValue: No/Where}, {actionType: SignGuidePass}");
    Wait(0.3f);
    EXPECT_TRUE(Logged("没有找到引导点击的对象：No/Where"));
    EXPECT_EQ(*ended, 2);
    EXPECT_TRUE(GuideID::IsUnPass("BadPath"));
    EXPECT_FALSE(Mask()->IsActive());
}

TEST_F(GuideTest, LetsOneTapThroughToTheHighlightedControlAndTalksOn) {
    Boot();
    Do("wait 0.1");
    // The wanted button has its pivot in the lower left corner and so covers 40 to 240 across and
    // -600 to -500 upwards, which are the numbers expected of the cut-out.
    Assets::Define("Test/Page", R"(
rect: stretch
children:
  - {name: Wanted, use: UI/Kit/MainButton, rect: {size: [200, 100], pivot: [0, 0], at: [40, -600]}}
  - {name: Other, use: UI/Kit/MainButton})");
    const Ref<SceneObject> layer = UIManager::UILayerManager()->GetUICameraDataByKey().m_NormalLayerParent;
    const Ref<SceneObject> page = Instantiate(Assets::Load<Template>("Test/Page")->Root(), layer);
    int taps = 0;
    page->At<Button>("Wanted")->onClick += [&taps] { ++taps; };

    Begin("Lesson",
          "{actionType: Click, actionValue: Wanted, messageValue: Here}, {actionType: Dialogue, messageValue: Good}");
    Wait(1.5f);
    // The material keeps the hole as its lower left corner followed by its upper right one.
    const Vec4 cutOut = Mask()->GetComponent<Image>()->GetMaterial()->GetVector("_Center");
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(cutOut[i], Vec4(40, -600, 240, -500)[i], 1);
    // Her box, which would stand over the control, moves off it, and her picture is left out.
    const Rect box = RectTransform::Of(*Mask()->At("Dialog/Speaker"))->ScreenRect();
    const Rect aim = RectTransform::Of(*page->At("Wanted"))->ScreenRect();
    // No overlap in height: the box lies wholly above or wholly below the control.
    EXPECT_TRUE(box.min.y > aim.max.y || box.max.y < aim.min.y);
    EXPECT_TRUE(Shows("Here"));
    EXPECT_FALSE(Mask()->At("Dialog/Speaker/Portrait")->IsActive());
    // The mask must hold back a tap on any control but the highlighted one.
    EXPECT_FALSE(Try("tap Other").Get("ok").Dump() == "true");
    Do("tap Wanted\nwait 2");
    // The tap that moves the guide on also reaches the button, and reaches it once.
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(Shows("Good"));
    EXPECT_TRUE(CanGoOn());
    EXPECT_TRUE(Mask()->At("Dialog/Speaker/Portrait")->IsActive());
}

TEST_F(GuideTest, TheFirstLobbyLeadsToALevelForTheWeapon) {
    Do("until PrivacyUIWindow");
    // Set before the terms are accepted, so that the game goes to the lobby instead of the
    // tutorial.
    GuideID::SetPass(GuideID::StartGame, true);
    Do("tap Accept\nuntil MainScene");
    Account().SetUserLevel(2);
    ReadLines(1);
    // Each tap is one step of the guide and opens the way to the next control, so the order
    // matters. The pause lets the guide find and uncover it.
    for (const char* control : {"EquipTab/btn", "LButtons/Weapon", "btnLeft", "LevelOne"}) {
        Do(Format("wait 1.5\ntap {0}", control));
    }
    ReadLines(1);
    Do("wait 1\ntap CloseButton\nwait 1");
    // The guided taps really bought the upgrade: the weapon in use is at level 2.
    EXPECT_EQ(EquipTools::GetEquipUse(AllEquipType::Weapon)->level(), 2);
    EXPECT_FALSE(IsOpen("IntensifyUIWindow"));
    EXPECT_FALSE(GuideID::IsUnPass(GuideID::EquipLevelUp));
    EXPECT_FALSE(Mask()->IsActive());
}

}  // namespace
}  // namespace game::testing
