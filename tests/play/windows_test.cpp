// Every window and lobby page, in each language, on a squat and on a tall screen.

#include <tuple>

#include "actors/hero/player_entity.h"
#include "combat/buffs/buff_able.h"
#include "level/control/game_manager.h"
#include "support/game_fixture.h"
#include "ui/windows/ui_manager.h"

namespace game::testing {
namespace {

constexpr int kScreenWidth = 540;

// Derives the list from the asset table instead of naming windows. An address counts when the UI
// manager builds the same address from its last path part, so a window stored under that scheme is
// covered without a change here.
std::vector<std::string> WindowNames() {
    std::vector<std::string> names;
    for (const std::string& address : Assets::AllAddresses()) {
        const std::string name = Split(address, '/').back();
        if (address == UIManager::AddressOf(name)) names.push_back(name);
    }
    return names;
}

/// By language and screen height.
class WindowsTest : public GameFixture, public ::testing::WithParamInterface<std::tuple<const char*, int>> {
protected:
    WindowsTest() {
        const auto [language, height] = GetParam();
        options.language = language;
        options.size = Vec2(kScreenWidth, height);
    }

    /// Each text fits its box and is as large as a phone needs.
    void ExpectFitAfter(const std::string& commands) {
        // The calls come from nested loops, so a failure has to name the commands that led to it.
        SCOPED_TRACE(commands);
        // The look comes last because Do hands back the answer of the final command, and because
        // it must see the layout that the commands lead to.
        const Json sight = Do(commands + "\nlook");
        EXPECT_EQ(sight.At("overflows").Dump(), "[]");
        EXPECT_EQ(sight.At("small").Dump(), "[]");
        EXPECT_EQ(TakeFaults(), std::vector<std::string>());
    }
};

TEST_P(WindowsTest, EachOpensWithoutAFaultAndItsTextsFit) {
    Do("profile 5");
    for (const char* page : {"Store", "Equip", "Talent", "Settings", "Home"}) {
        ExpectFitAfter(Format("tap {0}Tab/btn\nwait 0.5", page));
    }
    Do("open IntensifyUIWindow");
    // Six slots with four tabs each make 24 looks at the one open window.
    for (const char* slot : {"Weapon", "Garment", "Pants", "Shoe", "Ornament", "Watches"}) {
        for (const char* tab : {"Level", "Stars", "Reroll", "Jewels"}) {
            ExpectFitAfter(Format("tap UpContent/{0}\nwait 0.2\ntap InfoBtns/{1}\nwait 0.2", slot, tab));
        }
    }
    UIManager::CloseAllUI();

    const std::vector<std::string> windows = WindowNames();
    // An empty list would let the loop below pass without a single check.
    ASSERT_FALSE(windows.empty());
    for (const std::string& window : windows) {
        ExpectFitAfter("open " + window);
        UIManager::CloseAllUI();
        Do("wait 0.1");
    }
    // What the first look at a window leaves behind its tabs.
    const std::vector<std::pair<std::string, std::vector<std::string>>> tabs = {
        {"AchievementWindow", {"Growth"}},
        {"ActivityThemeUIWindow", {"Tabs/Tab2", "Tabs/Tab3"}},
        {"HallowmasUIWindow", {"Tabs/Tab2", "Tabs/Tab3"}},
        {"SigninWindow", {"Tabs/Tab2", "Tabs/Tab3"}},
        {"ChapterUIWindow", {"Difficult", "Nightmare"}},
        {"FashionWindow", {"Tabs/Gun", "Tabs/Boomerang", "Tabs/Lightning"}},
    };
    for (const auto& [window, names] : tabs) {
        Do("open " + window + "\nwait 0.5");
        // The tabs are tapped one after another in the same opening, so each look also follows the
        // switch from the tab before.
        for (const std::string& tab : names) ExpectFitAfter(Format("tap {0}\nwait 0.3", tab));
        UIManager::CloseAllUI();
        Do("wait 0.1");
    }
    ExpectFitAfter("start 2 10 0\nwait 4");
    // The pause lists the run's powers: these have the longest names.
    for (const char* buff : {"AtkUp", "Z_AtkUp", "Z_ArmourBreak", "Z_GoldUp", "Z_KillDoDamage", "PlayerShield"}) {
        // Goes straight to the hero of the running level, so the start command above has to come
        // first.
        GameManager::Instance()->playerEntity->buffAble->AddBuff(buff);
    }
    ExpectFitAfter("open PauseUIWindow\nwait 0.6");
}

// Three languages on two heights make six runs. With the width of 540, a height of 960 is a 9:16
// screen and 1260 is a 9:21 one.
INSTANTIATE_TEST_SUITE_P(LanguagesAndShapes, WindowsTest,
                         ::testing::Combine(::testing::Values("en", "zh-Hans", "zh-Hant"),
                                            ::testing::Values(960, 1260)));

}  // namespace
}  // namespace game::testing
