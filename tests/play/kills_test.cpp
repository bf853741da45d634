/*
 * Kills the game at random moments and checks that the next start on the same folder has no faults
 * and has lost no diamonds. Each round buys diamonds and notes the balance from an awaited answer,
 * then sends a burst of commands without waiting and kills the process. The rounds of one seed
 * share a folder, so damage from any kill would surface in a later start.
 */
#include <chrono>
#include <thread>

#include "engine/core/random.h"
#include "support/drive_process.h"

namespace game::testing {
namespace {

using engine::testing::TempDir;

constexpr int kKillsPerSeed = 25;
constexpr int kLatestKillMs = 250;
constexpr const char* kPurchase = "open BuyDiamUIWindow\ntap Pack1\nwait 0.3\ntap Host/Confirm\nwait 0.5";
constexpr const char* kActivities[] = {
    kPurchase,
    "start 1 2 0\nautoplay run",
    "give Gun_1_2 30\nspend\nleave 60\ngive Ring_1_3 30\nleave 60",
};

class Kills : public ::testing::TestWithParam<int> {};

TEST_P(Kills, EveryNextStartLoadsAndHasAllThatWasSaved) {
    const TempDir dataDir;
    engine::RandomGenerator random(GetParam());
    int savedDiamonds = 0;
    for (int kill = 0; kill < kKillsPerSeed; ++kill) {
        DriveProcess game(dataDir.Path(), {"--seed", engine::ToText(kill + 1)});
        const engine::Json state = game.Do("lobby\nstate");
        ASSERT_EQ(state.At("faults").AsInt(), 0) << game.Errors();
        // More is allowed, as a purchase from the burst may have been saved before the kill.
        ASSERT_GE(state.At("diamonds").AsInt(), savedDiamonds);
        savedDiamonds = game.Do(std::string(kPurchase) + "\nlobby\nstate").At("diamonds").AsInt();

        // The answers are not awaited, so the kill falls anywhere in the middle.
        for (int round = 0; round < 10; ++round) game.WriteLine(std::string(kActivities[kill % 3]) + "\nlobby");
        std::this_thread::sleep_for(std::chrono::milliseconds(random.Range(0, kLatestKillMs)));
        game.Kill();
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Kills, ::testing::Range(1, 9));

}  // namespace
}  // namespace game::testing
