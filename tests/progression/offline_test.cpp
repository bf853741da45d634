/*
 * Checks what a player earns while away: the amounts, the equipment drawn, the window that offers
 * them and the ways to claim. Most tests set chapter progress or open the window directly with a
 * number of seconds, then compare the bag and the account before and after. The last one runs the
 * game as a separate process, because it has to kill it and start it again on the same save
 * folder.
 */
#include "equipment/model/equip_tools.h"
#include "foundation/tables/content_help.h"
#include "level/drops/gold_and_exp_drop_coff_config.h"
#include "playerdata/cells/prop_item_new.h"
#include "progression/growth_fixture.h"
#include "progression/offline/off_line_config.h"
#include "progression/offline/off_line_ui_window.h"
#include "shop/store/stor_data.h"
#include "support/drive_process.h"
#include "ui/windows/ui_manager.h"

namespace game::testing {
namespace {

class OfflineTest : public GrowthFixture {
protected:
    // Rewrites the progress of every chapter, so calls don't build on each other: earlier chapters
    // count as passed in full, the given one has `passed` levels, and later ones are locked at 0.
    static void Reach(int chapter, int passed) {
        for (const auto& [data, progress, deps] : Account().chapterDatas()) {
            progress->isLock = data.chapter <= chapter;
            progress->isPass = data.chapter < chapter;
            progress->passLevel = progress->isPass ? data.maxLevel : data.chapter == chapter ? passed : 0;
        }
    }

    std::vector<Ref<PropItem_New>> Open(std::int64_t seconds) {
        const auto window = UIManager::OpenUIWindow<OffLineUIWindow>({seconds});
        Do("wait 0.5");
        return window->Object()->GetComponentsInChildren<PropItem_New>();
    }

    static int BagSize() { return Count(EquipTools::GetAllEquipInfos()); }
};

TEST_F(OfflineTest, AmountsFollowTimeAndProgress) {
    // With 5 levels passed, 60 s of YiNeng is 1 minute * 0.5 * 5 = 2.5. With 20 + 10 levels
    // passed, an hour of JingYan is 60 * 0.25 * 30 = 450. The average gold is (20 * 100 + 10 *
    // 203) / 30 = 134.3, and 6000 s pays ten times the whole part.
    ContentHelp::FindDicOffLineConfig(1)->coefficient = {10, 0.5f, 0.25f};
    ContentHelp::FindDicGoldAndExpDropCoffConfig(1)->GoldDropCoff = {100};
    ContentHelp::FindDicGoldAndExpDropCoffConfig(2)->GoldDropCoff = {203};
    Reach(1, 5);
    EXPECT_EQ(Account().GetOffLineAwardNum(600, "JinBi"), 100);
    EXPECT_EQ(Account().GetOffLineAwardNum(60, "YiNeng"), 2) << "2.5 goes to the even neighbour";
    Reach(2, 10);
    EXPECT_EQ(Account().GetOffLineAwardNum(6000, "JinBi"), 1340) << "the average is cut to 134";
    EXPECT_EQ(Account().GetOffLineAwardNum(3600, "JingYan"), 450);
}

TEST_F(OfflineTest, EquipmentIsDrawnAroundThePlayersChapter) {
    const struct {
        int chapter;
        float tier, quality;
        const char* item;
    } cases[] = {{2, 0.395f, 0.999f, "Gun_3_1"}, {2, 0.405f, 0.385f, "Gun_1_2"}, {3, 0.195f, 0.385f, "Gun_3_1"},
                 {3, 0.205f, 0.999f, "Gun_1_2"}, {3, 0.405f, 0.999f, "Gun_4_3"}, {5, 0.195f, 0.395f, "Gun_2_3"}};
    for (const auto& [chapter, tier, quality, item] : cases) {
        Reach(chapter, 0);
        // One scripted value per draw: tier, quality, item. 3.5 / 8 lies in the middle of the
        // fourth of eight equal shares, away from rounding at an edge. For chapter 3 with quality
        // 0.999, moving the tier roll from 0.205 to 0.405 changes Gun_1_2 into Gun_4_3.
        Random::Script({tier, quality, 3.5f / 8});
        EXPECT_EQ(OffLineUIWindow::GetEquipName(), item);
    }
}

TEST_F(OfflineTest, EightHoursAtMostAreShownBestFirstAndGranted) {
    // One second short of half an hour yields the three amounts and no equipment. 30000 s is cut
    // to 28800 s, which is 16 half hours and so 16 items.
    EXPECT_EQ(Count(Open(1799)), 3);
    Do("lobby");
    const auto cells = Open(30000);
    EXPECT_TRUE(Shows("08:00:00"));
    EXPECT_EQ(Count(cells), 3 + 16);
    EXPECT_TRUE(std::ranges::is_sorted(cells, std::greater(), [](const auto& cell) { return cell->colorRank; }));

    const int items = BagSize();
    Do("tap Claim\nuntil AwardWindow 1");
    EXPECT_EQ(BagSize(), items + 16);
    EXPECT_EQ(Account().UserCultivation(), Account().GetOffLineAwardNum(28800, "YiNeng"));
}

TEST_F(OfflineTest, AWatchedVideoOrFiftyDiamondsDoubleEverything) {
    const int items = BagSize();
    const int once = Account().GetOffLineAwardNum(7200, "YiNeng");
    // With an amount of 0 the doubled sums below would hold without proving anything.
    ASSERT_GT(once, 0);
    Open(7200);
    // Skipping the video grants nothing and leaves the offer open for a second try. Two hours are
    // 4 items, so the watched video brings 8.
    Do("tap Panel/Double\nwait 1\ntap Host/Skip\nwait 1");
    EXPECT_EQ(BagSize(), items);
    Do("tap Panel/Double\nwait 6\ntap Host/Close\nwait 1\nlobby");
    EXPECT_EQ(BagSize(), items + 8);
    EXPECT_EQ(Account().UserCultivation(), 2 * once);

    // Without ads the same button takes 50 diamonds instead. This second doubled reward lifts the
    // total from 2 to 4 times `once`.
    Account().storData->SetNoAds();
    Account().SetUserDiamond(50);
    Open(7200);
    Do("tap Panel/Double");
    EXPECT_EQ(Account().UserDiamond(), 0);
    EXPECT_EQ(Account().UserCultivation(), 4 * once);
}

TEST_F(OfflineTest, TheLobbyOffersThemAfterTimeAway) {
    Do("leave 300\nwait 2");
    EXPECT_FALSE(IsOpen("OffLineUIWindow"));
    Do("leave 3600\nuntil OffLineUIWindow 5\nwait 0.5\ntap Claim\nuntil AwardWindow 1");
}

TEST(OfflineRestartTest, AnAbsenceIsRewardedOnceEvenIfTheGameDiesAfterTheReturn) {
    const TempDir folder;
    {
        // The inner scope ends this process before another one opens the same folder. The next
        // start is 14400 s after this one, so an absence of 10800 s that was not saved as paid
        // would be offered again.
        DriveProcess game(folder.Path(), {"--now", "1800000000"});
        game.Do("profile 2\nleave 10800\nuntil OffLineUIWindow 5\nwait 0.5\ntap Claim\nuntil AwardWindow 1\nwait 3");
        game.Kill();
    }
    DriveProcess game(folder.Path(), {"--now", "1800014400"});
    bool offered = false;
    // Other popups may cover the lobby one after another, so each round looks for the offer and
    // then closes what is on top. `Try` is used because there may be nothing left to close.
    for (int popup = 0; popup < 4; ++popup) {
        offered |= game.Do("wait 3\nstate").At("windows").Dump().find("OffLineUIWindow") != std::string::npos;
        game.Try("tap Panel/Close");
    }
    EXPECT_FALSE(offered);
}

}  // namespace
}  // namespace game::testing
