/*
 * Checks the small windows that come and go over the game, such as rewards, toasts, level bars and
 * fades. A test opens a window with a list of values, lets the session run for a set time, and
 * then looks at the visible texts or asks whether the window is still open. The waits add up
 * within a test, so changing one moves the later checks too.
 */
#include <gmock/gmock.h>

#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text.h"
#include "foundation/assets/res_mgr.h"
#include "foundation/events/event_center.h"
#include "level/drops/drop_info.h"
#include "playerdata/rewards/item_manager.h"
#include "playerdata/rewards/item_tools.h"
#include "screens/popups/mask_windows.h"
#include "screens/popups/message_window.h"
#include "screens/popups/tips.h"
#include "screens/rewards/award_info.h"
#include "screens/rewards/award_item.h"
#include "screens/rewards/award_window.h"
#include "support/game_fixture.h"
#include "ui/windows/ui_manager.h"

namespace game::testing {
namespace {

class Popups : public GameFixture {
protected:
    void SetUp() override { Boot(); }

    void Wait(float seconds) { session->RunSeconds(seconds); }
    bool Shows(const std::string& text) {
        return Contains(FromJson<std::vector<std::string>>(Do("look").At("texts")), text);
    }
    static bool IsOpen(const std::string& window) { return static_cast<bool>(UIManager::GetUI(window)); }
};

TEST_F(Popups, RewardsSitInABandUpToThreeAndAreForgottenAfterTheExit) {
    const std::vector<const char*> codes{ItemTools::JinBi, ItemTools::BaoShi, ItemTools::YaoShi1, ItemTools::FuHuo};
    // The larger batch has to come first: if it were not forgotten, the second window would hold
    // seven awards and its grid would be sized for more than three.
    for (const int count : {4, 3}) {
        for (int i = 0; i < count; ++i) ItemTools::AddAward(ItemType::Prop, codes.at(i), 7, "UnKnow", true);
        const auto grid = UIManager::OpenUIWindow<AwardWindow>()->Object()->GetComponentInChildren<GridLayout>();
        Wait(0.5f);
        EXPECT_TRUE(Shows("x7"));
        EXPECT_EQ(grid->GetComponent<SizeFitter>()->IsEnabled(), count > 3);
        EXPECT_EQ(grid->Rectangle()->Height() == 192.15f, count <= 3);

        Do("tap BackBtn");
        EXPECT_TRUE(ItemManager::Instance().MayShowIsExist());
        Wait(0.3f);
        EXPECT_FALSE(ItemManager::Instance().MayShowIsExist());
        EXPECT_FALSE(IsOpen("AwardWindow"));
    }
}

TEST(AwardLines, EqualOnesAreAddedToTheFirst) {
    std::vector<Shared<AwardInfo>> lines;
    for (const auto& [icon, value] : {std::pair{"y", 1}, {"z", 2}, {"y", 3}, {"y", 4}}) {
        lines.push_back(MakeShared<AwardInfo>(AwardInfo{.bg = "x", .icon = icon, .value = value}));
    }
    // Equal lines are merged into the first of them, which keeps its place: y becomes 1 + 3 + 4 =
    // 8 and z stays 2.
    AwardDialog::VerifySame(lines);
    ASSERT_EQ(Count(lines), 2);
    EXPECT_EQ(lines.at(0)->value, 8);
    EXPECT_EQ(lines.at(1)->value, 2);
}

TEST_F(Popups, AnAwardLineNamesTheDropsThatItKnows) {
    const auto line = Instantiate(ResMgr::LoadAsset<SceneObject>("UI/UIComp/AwardItem"));
    for (const auto& [type, name] : {std::pair{DropType::EquipShoe, "Shoes"}, {DropType::Jewel, ""}}) {
        const auto drop = MakeShared<DropInfo>();
        drop->Name = type;
        line->GetComponent<AwardItem>()->LoadAwardItemInfo(drop);
        EXPECT_EQ(line->At<Text>("NameText")->GetText(), name);
    }
}

TEST_F(Popups, AToastTakesAKeyOrATextAndANewOneStartsOver) {
    UIManager::OpenUIWindow<MessageWindow>({MessageDialog::kToast, 10072, 0.5f});
    Wait(0.4f);
    EXPECT_TRUE(Shows("Notice"));
    // This comes 0.4 seconds into the first toast. By the next check that toast's 0.5 seconds are
    // long over, so Hello must have its own time, counted from here.
    UIManager::OpenUIWindow<MessageWindow>({MessageDialog::kToast, "Hello", "0.5"});
    Wait(0.5f);
    EXPECT_TRUE(Shows("Hello"));
    Wait(0.2f);
    EXPECT_FALSE(IsOpen("MessageWindow"));
}

TEST_F(Popups, TheWindowStaysUntilTheLastOfSeveralToasts) {
    const auto dialog = UIManager::OpenUIWindow<MessageWindow>({MessageDialog::kToast, "One", 0.2f})->messageDialog;
    dialog->ShowMsgMore("Two", 1);
    dialog->ShowMsgMore("Three", 0.2f);
    // After 0.6 seconds the toasts of 0.2 are over while Two, which lasts 1, still holds the
    // window open. The longest toast decides, not the one added last.
    Wait(0.6f);
    EXPECT_TRUE(Shows("Two"));
    EXPECT_FALSE(Shows("Three"));
    Wait(0.6f);
    EXPECT_FALSE(IsOpen("MessageWindow"));
}

TEST_F(Popups, ARiseInPowerCountsUpAndAFurtherOneStartsOver) {
    UIManager::OpenUIWindow<MessageWindow>({MessageDialog::kPowerChange, 100, 150});
    Wait(0.2f);
    EXPECT_FALSE(Shows("+50"));
    Wait(0.8f);
    EXPECT_TRUE(Shows("+50"));

    // The gain is worked out afresh from the two values, 420 - 150 = 270, and not added to the 50
    // before.
    UIManager::OpenUIWindow<MessageWindow>({MessageDialog::kPowerChange, 150, 420});
    Wait(1.5f);
    EXPECT_TRUE(Shows("+270"));
    EXPECT_TRUE(Shows("420"));
    Wait(0.7f);
    EXPECT_FALSE(IsOpen("MessageWindow"));
}

TEST_F(Popups, TheLevelBarFillsOnceForEachLevelUp) {
    const auto window = UIManager::OpenUIWindow<MessageWindow>({MessageDialog::kLevelBar, 0.7f, 0.2f, 5, 2});
    // Two level-ups from level 5 at 0.7 mean three runs of the bar: to full at 5, to full at 6,
    // then to 0.2 at 7.
    for (const auto& [seconds, level] : {std::pair{1.f, "5"}, {1.f, "6"}, {0.4f, "7"}}) {
        Wait(seconds);
        EXPECT_TRUE(Shows(level)) << level;
    }
    Wait(0.5f);
    EXPECT_FLOAT_EQ(window->messageDialog->Object()->At<Image>("SlidersContent/Sliders")->FillAmount(), 0.2f);
    EXPECT_FALSE(IsOpen("MessageWindow"));

    // The reversed entry must not leave the next bar invisible.
    UIManager::OpenUIWindow<MessageWindow>({MessageDialog::kLevelBar, 0.2f, 0.9f, 7, 0});
    Wait(0.6f);
    EXPECT_TRUE(Shows("7"));
}

TEST_F(Popups, EachTopTipGetsItsFullTime) {
    EventCenter::Broadcast(MyEventType::ShowGameTips, std::string("First"));
    Wait(1);
    // A tip lasts between 1.1 and 1.3 seconds. If First's timer still ran, it would hide Second at
    // most 0.3 seconds from here, well before the check.
    EventCenter::Broadcast(MyEventType::ShowGameTips, std::string("Second"));
    Wait(1.1f);
    EXPECT_TRUE(Shows("Second"));
    Wait(0.2f);
    EXPECT_FALSE(Shows("Second"));
}

TEST_F(Popups, TimedWindowsCloseThemselves) {
    const std::tuple<std::string, Args, float> cases[] = {
        {"TipsUIWindow", {"Hello"}, 1.5f},
        {"TipsUIWindow", {42, "0.25"}, 0.25f},
        {"MaskWindow", {1.f, 0.f}, 1.5f},
        {"MaskUIWindow", {}, 6},
    };
    // The closing time is pinned to a tenth of a second on both sides: a window of 0.25 is open at
    // 0.15 and gone by 0.35.
    for (const auto& [name, values, seconds] : cases) {
        UIManager::OpenUIWindow(name, nullptr, !values.Empty(), values);
        Wait(seconds - 0.1f);
        EXPECT_TRUE(IsOpen(name)) << name;
        Wait(0.2f);
        EXPECT_FALSE(IsOpen(name)) << name;
    }
}

TEST_F(Popups, AFadeThatIsOpenedAgainStartsOver) {
    const auto mask = UIManager::OpenUIWindow<MaskWindow>({0.f, 1.f})->Object()->At<Image>("Mask");
    Wait(1.2f);
    EXPECT_EQ(mask->GetColor().a, 1);
    // The new start value shows at once, before a frame has run. By its first timer the window
    // would close at 1.5 seconds, 0.3 from here, but it has to last past 1.4 more.
    UIManager::OpenUIWindow<MaskWindow>({0.25f, 0.f});
    EXPECT_EQ(mask->GetColor().a, 0.25f);
    Wait(1.4f);
    EXPECT_TRUE(IsOpen("MaskWindow"));
    Wait(0.2f);
    EXPECT_EQ(UIManager::ShowingCount(), 0);
}

}  // namespace
}  // namespace game::testing
