/*
 * Plays through the give command and the bag, and checks what remains in the saved account. The
 * first test runs the game as a process of its own, twice on one data folder, so that the second
 * run knows only what the first has stored. The others stay in this process, where they can
 * compare command answers with the equipment, props and waiting rewards directly.
 */
#include <gtest/gtest.h>

#include "equipment/model/equip_tools.h"
#include "playerdata/account/user_data_manager.h"
#include "playerdata/rewards/item_manager.h"
#include "support/drive_process.h"
#include "support/game_fixture.h"

namespace game {
namespace {

TEST(SavedAccount, RewardsSurviveARestart) {
    const engine::testing::TempDir data;
    {
        // The inner scope ends this process before the next one opens the same folder; the folder
        // itself outlives both.
        testing::DriveProcess game(data.Path());
        game.Do("until PrivacyUIWindow\nwait 1\ntap Accept\nwait 2");
        game.Do("give JinBi 700\ngive ZuanShi 9\ngive YaoJi1 2");
        // A refused command answers with ok false and does not end the session, which still has to
        // finish in the ordinary way.
        EXPECT_FALSE(game.Try("give Nothing 1").At("ok").AsBool());
        game.Finish();
    }
    testing::DriveProcess game(data.Path());
    const engine::Json state = game.Do("wait 2\nstate");
    // The 300 of a new account and the 700 given.
    EXPECT_EQ(state.At("gold").AsInt(), 1000);
    EXPECT_EQ(state.At("diamonds").AsInt(), 9);
    EXPECT_EQ(state.At("stamina").AsInt(), 30);
    EXPECT_EQ(game.Do("saved propInfos_Data").At("value").AsText(),
              R"({"propInfos":[{"propType":"YaoJi1","Number":2,"grade":1}]})");
    // A key that was never saved answers with null and not with an error.
    EXPECT_TRUE(game.Do("saved Absent").At("value").IsNull());
}

using GiveCommand = testing::GameFixture;

TEST_F(GiveCommand, AnswersACodeThatNamesNoItemWithWhatIsWrongWithIt) {
    Do("lobby");
    const std::pair<std::string, std::string> cases[] = {
        {"Gun_9_9", "Gun_9_9 names no equipment: Gun has no quality 9 at tier 9"},
        {"Hat_1_1", "Hat_1_1 names no equipment: there is no kind Hat"},
        {"Jewel_1_1", "Jewel_1_1 names no equipment: there is no kind Jewel"},
        {"Gun_x_1", "Gun_x_1 is not an equipment code, which is kind_quality_tier as in Gun_4_2"},
        {"A99", "A99 names no jewel: no row of the jewel table has that index"},
    };
    for (const auto& [code, error] : cases) {
        const engine::Json answer = Try("give " + code + " 1");
        EXPECT_FALSE(answer.At("ok").AsBool()) << code;
        // Both sides are dumped as JSON, so quoting and escapes are the same on each.
        EXPECT_EQ(answer.Get("error").Dump(), engine::Json(error).Dump()) << code;
    }
    const auto pieces = [] { return Count(EquipTools::GetAllEquipInfos()); };
    const int before = pieces();
    Do("give Gun_4_2 1");
    EXPECT_EQ(pieces(), before + 1);
    Do("give A7 2");
    EXPECT_EQ(State().At("faults").AsInt(), 0);
}

using BagItems = testing::GameFixture;

TEST_F(BagItems, AStackOfChestsGoesThroughTheBulkWindowToThePopupAndItsDetails) {
    const auto windows = [this] { return State().At("windows").Dump(); };
    Do("lobby\ngive BaoXiang2 12\ntap EquipTab/btn\nwait 1\ntap InfoBtns/Items\nwait 1\ntap EquipItem\nwait 1");
    // The maximum of 12 less one tap on the left button opens 11 chests, which leaves 1 in the
    // bag.
    Do("tap btnLeft\nwait 1\ntap maxBtn\ntap leftBtn\ntap useBtn\nwait 2");
    EXPECT_EQ(windows(), R"(["AwardWindow"])");
    EXPECT_EQ(Props().propInfos.at(0)->Number, 1);
    int pieces = 0;
    // Equal pieces share one entry, so the counts are added up instead of the entries.
    for (const auto& award : ItemManager::Instance().dicMayShowInfo.At(ItemType::Equip)) pieces += award->value;
    EXPECT_EQ(pieces, 11);

    Do("tap Equip/icon\nwait 1");
    // The award window leaves the list while the details are open and returns when they close.
    EXPECT_EQ(windows(), R"(["ChooseEquipPopUpWindow"])");
    Do("tap CloseButton\nwait 1");
    EXPECT_EQ(windows(), R"(["AwardWindow"])");
    Do("tap BackBtn\nwait 2");
    EXPECT_EQ(windows(), "[]");
    // Closing the award window also clears the waiting rewards, so they cannot turn up again in
    // the next one.
    EXPECT_FALSE(ItemManager::Instance().MayShowIsExist());
}

}  // namespace
}  // namespace game
