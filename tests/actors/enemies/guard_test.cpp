/*
 * Checks a patrolling guard, which ends the game for as long as it sees the hero, and the
 * fan-shaped mesh used for a sector. Guards are tested by moving the hero in and out of sight, the
 * mesh by its corners and by whether it is reused.
 */
#include "actors/enemies/enemy_fixture.h"
#include "actors/guards/patrol_enemy.h"
#include "actors/guards/sector_progress_bar.h"
#include "engine/render/mesh_renderer.h"
#include "level/control/game_manager.h"
#include "level/dungeon/global_data.h"

namespace game::testing {
namespace {

using GuardTest = EnemyFixture;

TEST_F(GuardTest, ItSeesOnlyIntoItsCone) {
    const auto guard = Bring("Guard")->GetComponent<PatrolEnemy>();
    const float range = guard->patrolDistance;
    // Seen at 40 degrees but not at 50, so the edge of the cone lies between them to either side.
    const std::tuple<float, float, bool> cases[] = {
        {0, range - 1, true}, {0, range + 2, false}, {40, 8, true}, {-50, 8, false}, {180, 4, false}};
    for (const auto& [angle, distance, isSeen] : cases) {
        MoveHero(guard->Object()->Position() + Euler(0, angle, 0) * kForward * distance);
        EXPECT_EQ(static_cast<bool>(guard->LookSight()), isSeen) << angle << " " << distance;
    }
}

TEST_F(GuardTest, ItWalksOutAndBackAndEndsTheGameUntilItDies) {
    const auto guard = Bring("Guard", {10, 0, 0});
    GameManager::Instance()->Object()->Destroy();
    int alarms = 0;
    EventCenter::Addlistener(MyEventType::GameOver, Action<>(this, [&alarms] { ++alarms; }));
    RunSeconds(12.5f);
    // By 12.5 seconds it has covered the 50 units and is still at the far end. Another 5.5 bring
    // it halfway back.
    EXPECT_TRUE(IsNear(guard->Object()->Position(), {10, 0, 50}));
    RunSeconds(5.5f);
    EXPECT_TRUE(IsNear(guard->Object()->Position(), {10, 0, 25}, 0.5f));
    EXPECT_TRUE(IsNear(guard->Object()->Forward(), -kForward));

    GlobalData::Instance().isFuben = true;
    MoveHero({10, 0, 17});
    RunFrames(3);
    // The alarm is raised anew in each frame that the hero is in sight, not once per sighting.
    EXPECT_EQ(alarms, 3);
    EXPECT_FALSE(GlobalData::Instance().isFuben);

    Kill(guard);
    RunSeconds(0.5f);
    EXPECT_EQ(alarms, 3);
    EXPECT_TRUE(IsNear(guard->Object()->Position(), {10, 0, 25}, 1));
}

TEST(SectorMeshTest, TheFanIsRebuiltOnlyForNoticeableChanges) {
    SectorProgressBar::SectorMeshCreator creator;
    const Shared<Mesh> fan = creator.CreateMesh(2, 45, 90, 2, 1000, 1000);
    // Two segments give two triangles that share the centre, corner 0. The arc of 90 degrees
    // starts at 45, so its corners lie at 135, 90 and 45 degrees, two units out.
    EXPECT_EQ(fan->Indices(), (std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3}));
    EXPECT_TRUE(IsNear(fan->Vertices().at(1).position, {-1.414f, 1.414f, 0}));
    EXPECT_TRUE(IsNear(fan->Vertices().at(2).position, {0, 2, 0}));

    // Changes of 0.0005 in radius and half a degree in angle keep the old mesh; 0.002 in radius is
    // enough for a new one.
    EXPECT_EQ(creator.CreateMesh(2.0005f, 45.5f, 90, 2, 1000, 1000), fan);
    EXPECT_NE(creator.CreateMesh(2.002f, 45, 90, 2, 1000, 1000), fan);
    // Zero segments are treated as one.
    EXPECT_EQ(creator.CreateMesh(2, 45, 90, 0, 1000, 1000)->TriangleCount(), 1);
}

}  // namespace
}  // namespace game::testing
