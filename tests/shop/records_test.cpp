/*
 * Checks the records behind the shop without opening its screens. Tests reach a state by setting
 * the chapter, the account or a record's time, then act through grants, broadcast events or spent
 * stamina and read the same record back. Records belong to the shared account, so the order of
 * steps inside a test matters: an end time or level has to be in place before the grant or event
 * that reads it. The video tests work differently, gathering the results of a request in a list
 * and comparing their order.
 */
#include <set>

#include "engine/platform/settings.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/tables/content_manager.h"
#include "foundation/tables/game_config.h"
#include "foundation/time/time_stamp_timer_manager.h"
#include "progression/red_points/red_point_manager.h"
#include "progression/red_points/red_point_path.h"
#include "services/console/debug_player_log.h"
#include "shop/ads/ad_manager.h"
#include "shop/battle_pass/war_makes_config.h"
#include "shop/funds/grow_up_fund_data.h"
#include "shop/funds/value_fund_data.h"
#include "shop/shop_fixture.h"
#include "shop/shop_texts.h"
#include "shop/store/store_config.h"
#include "shop/store/store_dialog.h"
#include "shop/store/store_draws.h"
#include "shop/store/store_progress.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;

class ShopRecordsTest : public ShopFixture {
protected:
    void SetUp() override { Boot(); }

    static std::int64_t Now() { return TimeStampTimerManager::GetTimeStamp(); }
    // Counts the rows that can be claimed right now. Rows already paid drop out again, so the
    // number can stay level while new rows open.
    static int OpenRows(const RewardTrack& fund) {
        return static_cast<int>(std::ranges::count_if(fund.M_Signins(), &RewardSlot::IsClaimable));
    }
};

// The store

TEST(StoreProgressTest, ScalesOffersAtEachMilestone) {
    // Many rows sit on the two sides of a threshold. In chapter 1, 9 passed levels keep box level
    // 1 and 10 raise it to 2; the gift grade waits for 15.
    struct Case {
        int chapter, passed, boxLevel, marketFactor, giftGrade;
    };
    for (const Case& c : std::vector<Case>{{0, 0, 1, 1, 0},
                                           {1, 9, 1, 1, 0},
                                           {1, 10, 2, 1, 0},
                                           {1, 15, 2, 1, 1},
                                           {2, 30, 3, 1, 1},
                                           {3, 3, 3, 2, 1},
                                           {3, 4, 3, 2, 2},
                                           {3, 5, 4, 2, 2},
                                           {4, 28, 5, 2, 2},
                                           {4, 29, 5, 2, 3},
                                           {5, 2, 5, 3, 3},
                                           {5, 9, 6, 3, 4},
                                           {7, 14, 8, 3, 4},
                                           {8, 4, 8, 3, 5},
                                           {9, 4, 9, 3, 6},
                                           {10, 0, 10, 3, 6}}) {
        const StoreProgress progress{c.chapter, c.passed};
        EXPECT_EQ(std::tuple(progress.BoxLevel(), progress.MarketFactor(), progress.GiftGrade()),
                  std::tuple(c.boxLevel, c.marketFactor, c.giftGrade))
            << c.chapter << "-" << c.passed;
    }
}

TEST_F(ShopRecordsTest, PricesFollowTheBoxLevelAndThePass) {
    EXPECT_EQ(StoreDialog::GetBoxLevel(1), 3);
    EXPECT_EQ(StoreDialog::GetBoxLevel(2), 4);
    Reach(3, 0);
    // The flag takes a fifth off the price: 1200 * 0.8 = 960.
    EXPECT_EQ(StoreDialog::GetTenBoxPrice(false), 1200);
    EXPECT_EQ(StoreDialog::GetTenBoxPrice(true), 960);
    Reach(8, 0);
    // The pass has to be marked before the price is read, because the 1600 expected at chapter 8
    // is the price with the pass active.
    Pass().SetIsAdditional(1);
    EXPECT_EQ(StoreDialog::GetTenBoxPrice(false), 1600);
}

TEST_F(ShopRecordsTest, EveryMarketDrawKeepsItsRules) {
    // Each tuple holds the chapter, the best quality that may turn up and the factor on the base
    // price of 30. In chapter 2 a piece of quality 2 costs 30 * 2 = 60, in chapter 7 it costs 150.
    for (const auto& [chapter, bestQuality, priceFactor] : {std::tuple(2, 3, 2), {3, 4, 3}, {7, 5, 5}}) {
        Reach(chapter, 0);
        int best = 0;
        // Draws are random, so the rules are checked on 200 of them. That also gives the best
        // quality enough chances to appear, which the exact comparison after the loop depends on.
        for (int draw = 0; draw < 200; ++draw) {
            Store().RandomStore();
            std::set<std::string> names;
            int equipment = 0;
            for (const StorData::HeiShiDate& good : Store().HeiShiItemsDate()) {
                names.insert(good.name);
                if (good.name == "BaoShi") EXPECT_EQ(good.count, 200 * StoreDialog::GetHeiShiLevel());
                if (good.itemType != ItemType::Equip) continue;
                ++equipment;
                // Equipment names carry their data between underscores: the second part is the
                // quality, the third the chapter. A name with fewer parts throws at the lookup
                // instead of passing unnoticed.
                const std::vector<std::string> parts = Split(good.name, '_');
                best = std::max(best, ParseInt(parts.at(1)));
                EXPECT_EQ(ParseInt(parts.at(2)), chapter);
                if (parts.at(1) == "2") EXPECT_EQ(good.price, 30 * priceFactor);
            }
            // A good offered twice would collapse into one entry of the set and leave it smaller
            // than the market.
            ASSERT_EQ(names.size(), StoreDraws::kMarketSize);
            ASSERT_GE(equipment, 4);
        }
        // Equality tests both directions: nothing better than the limit was drawn, and the limit
        // itself was reached.
        EXPECT_EQ(best, bestQuality);
    }
}

TEST_F(ShopRecordsTest, TheSpeedUpAddsToARunningPeriodAndRestartsAnEndedOne) {
    EXPECT_TRUE(Store().IsSpeedUpEnd());
    // Two hours are still running, so a purchase worth one day must end 2 + 24 = 26 hours from
    // now.
    Store().endTime_SpeedUp = Now() + 7200;
    Grant("gp.kv.growth.099");
    EXPECT_EQ(Store().EndTime_SpeedUp(), Now() + 26 * 3600);
    // This period ended two hours ago. The four new days count from now; adding them to the old
    // end would lose those two hours.
    Store().endTime_SpeedUp = Now() - 7200;
    Grant("gp.kv.growth.499");
    EXPECT_EQ(Store().EndTime_SpeedUp(), Now() + 4 * 86400);
}

TEST_F(ShopRecordsTest, RecordsOfShorterTablesAreExtended) {
    // The saved record knows two gifts only. Init must lengthen the list to the size of the table
    // and keep the two flags; the added ones start as not claimed, so the gift has not ended.
    const auto store = FromJson<Shared<StorData>>(Json::Parse(R"({"m_IsClaimlevelUpGift":[true,true]})"));
    store->Init();
    EXPECT_EQ(Count(store->IsClaimlevelUpGift()), ContentManager::Instance().DicLevelUpGiftConfig.Size());
    EXPECT_TRUE(store->IsClaimlevelUpGift().at(1));
    EXPECT_FALSE(store->IsEndlevelUpGift());

    const auto fund = FromJson<Shared<ValueFundData>>(Json::Parse(R"({"signin":[{"isMaySignin":true}]})"));
    fund->Init();
    EXPECT_EQ(Count(fund->M_Signins()), fund->RowCount());
    // The added rows must start closed, which leaves the single saved row as the one that can be
    // claimed.
    EXPECT_EQ(OpenRows(*fund), 1);
}

TEST_F(ShopRecordsTest, GiftCellsFallBackToTheHighestOneNotBought) {
    Reach(10, 0);
    // Bought from the top down: with 5 and 4 gone, the highest cell left is 3.
    Store().OnBuy_Gift(5);
    Store().OnBuy_Gift(4);
    EXPECT_EQ(Store().CruuShowGift(), 3);
    EXPECT_FALSE(Store().IsBuyGiftAll());
}

// The battle pass

TEST_F(ShopRecordsTest, SpentStaminaRaisesThePassUpToItsTop) {
    EXPECT_EQ(Pass().WarMp(), 0);
    ASSERT_TRUE(Account().UseMP(25, false));
    // 25 points pay for two levels of 10 and leave 5 towards the next.
    EXPECT_EQ(std::pair(Pass().WarLevel(), Pass().WarMp()), std::pair(2, 5));
    EXPECT_TRUE(RedPointManager::Instance().CheckPoint(RedPointPath::WarMakes));

    Pass().SetWarMp(10'000);
    // Read before more stamina is spent, to show that points no longer pile up once the top level
    // is reached.
    const int leftOver = Pass().WarMp();
    Account().UseMP(5, false);
    EXPECT_EQ(std::pair(Pass().WarLevel(), Pass().WarMp()), std::pair(WarMakesConfig::TopLevel(), leftOver));
}

TEST_F(ShopRecordsTest, ASeasonLastsFourteenDaysInAnyZoneAndKeepsOnlyThePoints) {
    // POSIX turns the sign round, so this zone lies eight hours ahead of UTC. A season measured by
    // local midnights rather than elapsed seconds would end at another moment here.
    setenv("TZ", "UTC-8", 1);
    tzset();
    Pass().SetWarMp(13);
    Pass().SetIsAdditional(1);
    // One minute of the season is left, so Init must leave the paid pass alone.
    Pass().startTime = Now() - WarMakesData::kSeasonSeconds + 60;
    Pass().Init();
    EXPECT_TRUE(Pass().IsAdditional());

    // Now exactly the full length has passed, and that already counts as ended.
    Pass().startTime -= 60;
    Pass().Init();
    // The 13 points had become level 1 with 3 left over. The new season drops the level and the
    // paid pass, keeps the 3 points and starts now.
    EXPECT_EQ(std::tuple(Pass().IsAdditional(), Pass().WarLevel(), Pass().WarMp(), Pass().StartTime()),
              std::tuple(false, 0, 3, Now()));
    EXPECT_FALSE(RedPointManager::Instance().CheckPoint(RedPointPath::WarMakes));
}

// The funds

TEST_F(ShopRecordsTest, TheGrowthFundOpensRowsByLevelOnceBought) {
    GrowUpFundData& fund = *Account().growUpFundData;
    Account().SetUserLevel(20);
    // The account gets its new level before the event goes out, so a listener that reads the
    // account sees 20.
    EventCenter::Broadcast(MyEventType::UserLevel, 20);
    EXPECT_EQ(OpenRows(fund), 0);
    Grant(fund.ProductId());
    EXPECT_EQ(OpenRows(fund), 4);
    EXPECT_EQ(Account().UserDiamond(), 980);

    fund.SetAward(0);
    Account().SetUserLevel(30);
    EventCenter::Broadcast(MyEventType::UserLevel, 30);
    // Claiming row 0 takes one away from the four and level 30 opens another, so the count is four
    // again.
    EXPECT_EQ(OpenRows(fund), 4);
    EXPECT_TRUE(fund.M_Signins().at(0).isGetAward);
}

TEST_F(ShopRecordsTest, TheValueFundCountsDaysBeforeItIsBought) {
    ValueFundData& fund = *Account().valueFundData;
    while (fund.LogInDaysNum() < 5) EventCenter::Broadcast(MyEventType::NewDay);
    // The five days are counted but closed; the purchase then opens all five at once.
    EXPECT_EQ(OpenRows(fund), 0);
    Grant(fund.ProductId());
    EXPECT_EQ(OpenRows(fund), 5);
    // Far more days than needed, to show that the count stops at the last row.
    for (int day = 0; day < 40; ++day) EventCenter::Broadcast(MyEventType::NewDay);
    EXPECT_EQ(OpenRows(fund), fund.RowCount());
}

// Videos

class VideoTest : public ShopFixture {
protected:
    void Request(ADLocation place = ADLocation::GetAllBuff) {
        SDKManager::ADMgr->PlayAwardAD(place, [this](ADResult result) { results.push_back(result); });
    }

    std::vector<ADResult> results;
};

TEST_F(VideoTest, OnlyAVideoWatchedToItsEndRewardsAndCounts) {
    Boot();
    Do("wait 1");
    Request();
    Do("wait 1\ntap Host/Skip\nwait 0.1");
    // The exchange empties the list, so the next request is compared on its own.
    EXPECT_THAT(std::exchange(results, {}), ElementsAre(ADResult::StartPlay, ADResult::Opened, ADResult::Exit));
    // The mark set by showing a video outlives a skipped one and is cleared by one watched to the
    // end.
    EXPECT_TRUE(SDKManager::ADMgr->IsOnOnShowAD());

    Request();
    Do("wait 5.2\ntap Host/Close\nwait 0.1");
    EXPECT_THAT(results, ElementsAre(ADResult::StartPlay, ADResult::Opened, ADResult::Comlpete));
    EXPECT_FALSE(SDKManager::ADMgr->IsOnOnShowAD());
    EXPECT_EQ(std::pair(Account().ADShowTimes(), Account().ADRewardTimes()), std::pair(2, 1));

    const auto caps = [this] { return Do("saved ADLocationMaxCount").At("value").AsText(); };
    // CurrentCount is what remains: the finished video took one of five, the skipped one took
    // none. A new day fills it up.
    EXPECT_EQ(caps(), R"({"list":[{"Location":1,"MaxCount":5,"CurrentCount":4}]})");
    EventCenter::Broadcast(MyEventType::NewDay);
    EXPECT_EQ(caps(), R"({"list":[{"Location":1,"MaxCount":5,"CurrentCount":5}]})");
}

TEST_F(VideoTest, AMissingVideoFailsInsideTheRequestWithATip) {
    Boot("sandbox: {videos: none}");
    std::vector<std::string> tips;
    Collect(MyEventType::ShowGameTips, tips);
    Request();
    // No time passes after the request, so the failure must be reported before the call returns.
    EXPECT_THAT(results, ElementsAre(ADResult::DragFailed));
    EXPECT_THAT(tips, ElementsAre(Localised(text::kNoVideo)));
}

TEST_F(VideoTest, TheConsoleSimulatesBothEndings) {
    Boot();
    DebugPlayerLog::Instance().NoAds = true;
    // One request can show just one ending, so thirty are made to see both. None of them needs
    // waiting time.
    for (int request = 0; request < 30; ++request) Request(ADLocation::Unknow);
    EXPECT_EQ(std::ranges::count(results, ADResult::StartPlay), 30);
    EXPECT_EQ(std::set(results.begin(), results.end()),
              (std::set{ADResult::StartPlay, ADResult::Comlpete, ADResult::Error}));
}

}  // namespace
}  // namespace game::testing
