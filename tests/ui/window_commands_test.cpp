/*
 * Sends text commands to a running game and checks which windows open, with which sample argument
 * and in what order they are listed.
 */
#include "drive/game/window_samples.h"
#include "support/game_fixture.h"
#include "ui/windows/ui_manager.h"

namespace game {

class NumberWindow : public UIWindowBase {
public:
    void OnOpen(const Args& objs) override { number = objs.Get<int>(0); }

    int number = 0;
};

REGISTER_COMPONENT(NumberWindow);

namespace {

using WindowCommands = testing::GameFixture;

TEST_F(WindowCommands, OpenWithTheSampleWaitForAndListWindows) {
    options.firstScene.clear();
    Start();
    Assets::Define(UIManager::AddressOf("NumberWindow"), "components: {NumberWindow: {m_UIType: PopUp}}");
    Assets::Define(UIManager::AddressOf("Plain"), "components: {UIWindowBase: {}}");
    drive::AddWindowSample("NumberWindow", [] { return Args{42}; });

    // Nothing has opened the window yet, so the wait gives up after 0.1 seconds; an unknown name
    // also answers with ok false.
    EXPECT_FALSE(Try("until NumberWindow 0.1").At("ok").AsBool());
    EXPECT_FALSE(Try("open Nowhere").At("ok").AsBool());
    // Opening NumberWindow again moves it behind Plain in the list instead of adding a second
    // entry.
    Do("open NumberWindow\nopen Plain\nopen NumberWindow\nuntil NumberWindow 0");
    EXPECT_EQ(UIManager::GetUI<NumberWindow>()->number, 42);
    EXPECT_EQ(FromJson<std::vector<std::string>>(State().At("windows")),
              (std::vector<std::string>{"Plain", "NumberWindow"}));
}

}  // namespace
}  // namespace game
