#include <gtest/gtest.h>

#include "support/drive_process.h"

namespace game {
namespace {

TEST(SavedAccount, RewardsSurviveARestart) {
    const engine::testing::TempDir data;
    {
        testing::DriveProcess game(data.Path());
        game.Do("until PrivacyUIWindow\nwait 1\ntap Accept\nwait 2");
        game.Do("give JinBi 700\ngive ZuanShi 9\ngive YaoJi1 2");
        EXPECT_FALSE(game.Try("give Nothing 1").At("ok").AsBool());
        game.Finish();
    }
    testing::DriveProcess game(data.Path());
    const engine::Json state = game.Do("wait 2\nstate");
    EXPECT_EQ(state.At("gold").AsInt(), 1000);
    EXPECT_EQ(state.At("diamonds").AsInt(), 9);
    EXPECT_EQ(state.At("stamina").AsInt(), 30);
    EXPECT_EQ(game.Do("saved propInfos_Data").At("value").AsText(),
              R"({"propInfos":[{"propType":"YaoJi1","Number":2,"grade":1}]})");
    EXPECT_TRUE(game.Do("saved Absent").At("value").IsNull());
}

}  // namespace
}  // namespace game
