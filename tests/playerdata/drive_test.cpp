#include <gtest/gtest.h>

#include "playerdata/account/user_data_manager.h"
#include "playerdata/rewards/item_manager.h"
#include "support/drive_process.h"
#include "support/game_fixture.h"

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

using BagItems = testing::GameFixture;

TEST_F(BagItems, AStackOfChestsGoesThroughTheBulkWindowToThePopupAndItsDetails) {
    const auto windows = [this] { return State().At("windows").Dump(); };
    Do("lobby\ngive BaoXiang2 12\ntap EquipTab/btn\nwait 1\ntap InfoBtns/Items\nwait 1\ntap EquipItem\nwait 1");
    Do("tap btnLeft\nwait 1\ntap maxBtn\ntap leftBtn\ntap useBtn\nwait 2");
    EXPECT_EQ(windows(), R"(["AwardWindow"])");
    EXPECT_EQ(Props().propInfos.at(0)->Number, 1);
    int pieces = 0;
    for (const auto& award : ItemManager::Instance().dicMayShowInfo.At(ItemType::Equip)) pieces += award->value;
    EXPECT_EQ(pieces, 11);

    Do("tap Equip/icon\nwait 1");
    EXPECT_EQ(windows(), R"(["ChooseEquipPopUpWindow"])");
    Do("tap CloseButton\nwait 1");
    EXPECT_EQ(windows(), R"(["AwardWindow"])");
    Do("tap BackBtn\nwait 2");
    EXPECT_EQ(windows(), "[]");
    EXPECT_FALSE(ItemManager::Instance().MayShowIsExist());
}

}  // namespace
}  // namespace game
