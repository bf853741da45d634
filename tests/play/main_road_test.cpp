// The game as a player meets it, played by joystick and taps through tuvrin-drive.

#include <gtest/gtest.h>

#include <memory>

#include "foundation/prelude.h"
#include "support/drive_process.h"

namespace game::testing {
namespace {

// Each test has a folder of its own, which outlives the process, so a relaunch goes on with the
// same account.
class MainRoadTest : public ::testing::Test {
protected:
    MainRoadTest() { Launch(); }
    void TearDown() override { ExpectNoFaults(); }

    void Launch() { game = std::make_unique<DriveProcess>(folder.Path(), std::vector<std::string>{"--seed", "1"}); }
    void KillAndLaunch() {
        // The count of faults is asked of the running process, so it has to be read before the
        // kill.
        ExpectNoFaults();
        // Launch starts the new process before it lets go of the old object. Without the kill, two
        // processes would use the folder at once.
        game->Kill();
        Launch();
    }
    void ExpectNoFaults() { EXPECT_EQ(Number("faults"), 0) << game->Errors(); }

    Json Do(std::string_view lines) { return game->Do(lines); }
    int Number(const char* key) { return Do("state").At(key).AsInt(); }
    float HeroNumber(const char* key) { return Do("state").At("hero").At(key).AsFloat(); }
    // The value comes as JSON text, so a saved string keeps its quotes, as in "1".
    std::string Saved(const std::string& key) { return Do("saved " + key).At("value").Dump(); }
    // Searching with the quotes keeps a window from matching a longer name that contains its own.
    bool IsOpen(const std::string& window) { return HasText(Do("state").At("windows").Dump(), '"' + window + '"'); }

    /// Plays a new account's first run up to the start of that level.
    void PlayTo(int level) {
        // Plays at least one level before it looks, because a new account begins with the
        // tutorial. The assertion catches a run that went past the level, but it ends only this
        // helper, not the test that called it.
        do Do("autoplay level");
        while (Number("level") < level);
        ASSERT_EQ(Number("level"), level);
    }

    // Declared before the game because members are destroyed in reverse order: the process object
    // goes first, then its folder.
    engine::testing::TempDir folder;
    std::unique_ptr<DriveProcess> game;
};

TEST_F(MainRoadTest, ANewPlayerGetsFromTheConsentToTheSecondChapter) {
    EXPECT_EQ(Do("autoplay level").At("result").AsText(), "won");
    EXPECT_EQ(Number("chapter"), 1);
    EXPECT_EQ(Number("level"), 1) << "the tutorial leads straight into the first level";

    Do("autoplay BuffUIWindow\nautoplay NpcShopUIWindow");
    const int goldBefore = Number("gold");
    std::string result = Do("autoplay run").At("result").AsText();
    EXPECT_GT(Number("gold"), goldBefore);
    EXPECT_TRUE(IsOpen("UserXpLevelAwardWindow"));

    Do("autoplay lobby");
    EXPECT_EQ(Saved("GuideID.EquipLevelUp"), "\"1\"");
    const int powerBefore = Number("power");
    Do("spend");
    EXPECT_GT(Number("power"), powerBefore);

    // The first run may be lost. Up to three more follow, each after its gold has been spent; a
    // run already won skips the loop.
    for (int tries = 3; result != "won" && tries > 0; --tries) {
        result = Do("autoplay run").At("result").AsText();
        Do("autoplay lobby\nspend");
    }
    ASSERT_EQ(result, "won");

    const int gold = Number("gold");
    const int power = Number("power");
    // Gold and power are noted before the kill, so equal numbers afterwards must come from the
    // saved account.
    KillAndLaunch();
    Do("autoplay lobby");
    EXPECT_EQ(Number("gold"), gold);
    EXPECT_EQ(Number("power"), power);

    EXPECT_EQ(Do("autoplay level").At("result").AsText(), "won");
    EXPECT_EQ(Number("chapter"), 2);
}

TEST_F(MainRoadTest, AnOutmatchedHeroIsRevivedOnceAndThenSettles) {
    Do("start 9 1 0\nautoplay GameResurgenceWindow");
    EXPECT_EQ(HeroNumber("hp"), 0);
    Do("tap VideoBtn\nwait 5.5\ntap Host/Close\nwait 1");
    EXPECT_EQ(HeroNumber("hp"), HeroNumber("maxHp"));

    EXPECT_EQ(Do("autoplay run").At("result").AsText(), "lost");
    Do("autoplay lobby");
    // The lost run has been settled, so the next start must not offer to continue it.
    KillAndLaunch();
    Do("until MainScene\nwait 3");
    EXPECT_FALSE(IsOpen("KeepFightTipWindow"));
}

TEST_F(MainRoadTest, AKilledRunIsContinuedWithItsHealth) {
    PlayTo(7);
    const float health = HeroNumber("hp");
    const float maxHealth = HeroNumber("maxHp");
    KillAndLaunch();

    // Health is compared before anything is played, as the level that follows could change it.
    Do("autoplay KeepFightTipWindow\ntap Keep\nuntil GameProgressUIWindow\nwait 0.5");
    EXPECT_EQ(Number("level"), 7);
    EXPECT_FLOAT_EQ(HeroNumber("hp"), health);
    EXPECT_FLOAT_EQ(HeroNumber("maxHp"), maxHealth);
    Do("autoplay level");
    EXPECT_EQ(Number("level"), 8);
}

TEST_F(MainRoadTest, ARunThatWasKilledInAChaseIsContinuedInTheCar) {
    PlayTo(8);
    KillAndLaunch();
    // Holding the stick forward for three seconds has to carry the hero beyond 100, which shows
    // that the continued run drives.
    Do("autoplay KeepFightTipWindow\ntap Keep\nuntil GameProgressUIWindow\nstick 0 1\nwait 3");
    EXPECT_GT(HeroNumber("z"), 100);
    EXPECT_EQ(Do("autoplay level").At("result").AsText(), "won");
}

TEST_F(MainRoadTest, AKilledRunThatIsDiscardedPaysItsLootOnce) {
    PlayTo(4);
    const int goldBefore = Number("gold");
    KillAndLaunch();

    // Discarding pays the loot, so the gold rises here. The second restart below must leave it
    // unchanged, or the same run would have paid twice.
    Do("autoplay KeepFightTipWindow\ntap Discard\nuntil GameOverWindow\nautoplay lobby");
    const int gold = Number("gold");
    EXPECT_GT(gold, goldBefore);

    KillAndLaunch();
    Do("autoplay lobby");
    EXPECT_EQ(Number("gold"), gold);
}

TEST_F(MainRoadTest, TheFashionShowLoopsUntilThePlayerLeaves) {
    // The numbers after start are chapter, level and difficulty; the last one, 3, picks the
    // fashion show.
    const Json show = Do("profile 4\nstart 1 1 3\nautoplay run");
    EXPECT_EQ(show.At("result").AsText(), "won");
    EXPECT_EQ(show.At("levels").AsInt(), 4);
    Do("autoplay lobby");
}

TEST_F(MainRoadTest, AProfileCarriesItsChapterButNotOneFarAhead) {
    EXPECT_GE(Do("profile 4").At("accountLevel").AsInt(), 30);
    // The same profile has to get through at least five levels of chapter 4 and yet lose in
    // chapter 8, which bounds its strength from both sides.
    EXPECT_GE(Do("start 4 1 0\nautoplay run").At("levels").AsInt(), 5);
    EXPECT_EQ(Do("autoplay lobby\nstart 8 1 0\nautoplay run").At("result").AsText(), "lost");
}

TEST(RepeatabilityTest, OneSeedAlwaysEndsInTheSameSavedRecord) {
    // A fresh folder for each call, so that the seed is all that differs between the records.
    const auto recordAfterPlay = [](const char* seed) {
        const engine::testing::TempDir folder;
        DriveProcess game(folder.Path(), {"--seed", seed});
        game.Do("autoplay run 200\nautoplay lobby");
        game.Try("monkey 200");
        return game.Do("saved").At("value").Dump();
    };
    const std::string record = recordAfterPlay("7");
    EXPECT_EQ(recordAfterPlay("7"), record);
    // Without this the test would also pass if the record did not depend on play at all.
    EXPECT_NE(recordAfterPlay("8"), record);
}

}  // namespace
}  // namespace game::testing
