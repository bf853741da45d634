// The whole campaign, played by `autoplay`. A level may be lost; it may not hang or fault.

#include "support/game_fixture.h"

namespace game::testing {
namespace {

constexpr int kChapters = 10;
constexpr int kBossInterval = 10;

class CampaignTest : public GameFixture, public ::testing::WithParamInterface<int> {
protected:
    int Chapter() const { return GetParam(); }
    int LastLevel() const { return Chapter() == 4 ? 30 : 20; }

    /// The account of a player who is that many chapters further on.
    void Advance(int chapters) { Do(Format("profile {0}", std::min(Chapter() + chapters, kChapters + 1))); }
    void StartAt(int level, int difficulty) {
        Do(Format("autoplay lobby\nstart {0} {1} {2}", Chapter(), level, difficulty));
    }

    /// Plays the level that is running to its end.
    bool Wins(int level, int difficulty) {
        SCOPED_TRACE(Format("level {0}, difficulty {1}", level, difficulty));
        EXPECT_EQ(State().At("level").AsInt(), level);
        const bool hasWon = Do("autoplay level").At("result").AsText() == "won";
        EXPECT_EQ(TakeFaults(), std::vector<std::string>());
        return hasWon;
    }
};

TEST_P(CampaignTest, EveryLevelEndsOnNormal) {
    Advance(1);  // A run that is taken up after a loss has no buffs.
    int wins = 0;
    bool isRunning = false;
    for (int level = 1; level <= LastLevel(); ++level) {
        if (!isRunning) StartAt(level, 0);
        isRunning = Wins(level, 0);
        wins += isRunning;
    }
    Do("autoplay lobby");
    EXPECT_GT(wins, LastLevel() / 2) << "lost levels leave their later tasks unplayed";
}

TEST_P(CampaignTest, EveryBossLevelEndsOnTheHarderDifficulties) {
    for (const int difficulty : {1, 2}) {
        Advance(3 + 2 * difficulty);  // The gear has to make up for the buffs of the levels before.
        for (int level = kBossInterval; level <= LastLevel(); level += kBossInterval) {
            StartAt(level, difficulty);
            Wins(level, difficulty);
        }
        Do("autoplay lobby");
    }
}

INSTANTIATE_TEST_SUITE_P(Chapter, CampaignTest, ::testing::Range(1, kChapters + 1),
                         ::testing::PrintToStringParamName());

}  // namespace
}  // namespace game::testing
