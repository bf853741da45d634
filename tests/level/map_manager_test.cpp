/*
 * Checks that the grid of city chunks keeps up with the hero and is destroyed with its scene. The
 * helper moves the hero into a cell, gives the map half a second and compares each chunk with the
 * rules for place, model and visibility; the test calls it along a path that includes edges, a
 * corner and long jumps.
 */
#include "level/map/map_manager.h"

#include "level/level_fixture.h"

namespace game::testing {
namespace {

class MapManagerTest : public LevelFixture {
protected:
    /// Every cell of the grid within two of the hero's holds one chunk of its model, shown if it is within one.
    void ExpectCityAround(int row, int col) {
        // A cell is 160 wide, with columns along x and rows along z: row 2, column 7 puts the hero
        // at x 1140, z 340.
        Level().playerEntity->Object()->SetPosition(Vec3(col * 160 + 20, 0, row * 160 + 20));
        Do("wait 0.5");
        std::vector<ChunkVector2> cells;
        for (const Shared<Chunk>& chunk : MapManager::instance->m_chunkMap) {
            const ChunkVector2 cell = MapManager::CellOf(chunk->m_body->Position());
            // The larger of the two differences counts, so a diagonal neighbour is at distance 1.
            const int distance = std::max(std::abs(cell.rowNum - row), std::abs(cell.colNum - col));
            const bool isInUse = Contains(MapManager::instance->m_currentChunkList, chunk);
            EXPECT_EQ(chunk->m_body->IsActive(), isInUse && distance <= 1);
            if (!isInUse) continue;
            EXPECT_LE(distance, 2);
            EXPECT_FALSE(Contains(cells, cell));
            // The nine models repeat every three cells both ways: row 4, column 5 gives 1 + 2 + 1
            // * 3, hence "_06".
            EXPECT_TRUE(HasText(chunk->m_body->Name(), Format("_0{0}", 1 + cell.colNum % 3 + cell.rowNum % 3 * 3)));
            cells.push_back(cell);
        }
        // Cuts the five cells around the middle at the grid's ends, 0 and 9: a middle of 5 gives
        // 5, of 8 gives 4, of 9 gives 3.
        const auto span = [](int middle) { return std::min(middle + 2, 9) - std::max(middle - 2, 0) + 1; };
        EXPECT_EQ(Count(cells), span(row) * span(col)) << row << ", " << col;
    }
};

TEST_F(MapManagerTest, TheCityFollowsTheHeroWithoutGapsAndGoesWithTheScene) {
    Do("start 1 5 0");
    const Ref<MapManager> map = SceneObject::Create("City")->AddComponent<MapManager>();
    for (int step = 0; step <= 4; ++step) ExpectCityAround(step, step);
    ExpectCityAround(4, 5);
    // Only 25 of these are in use around row 4, column 5; the other 11 are kept inactive.
    EXPECT_EQ(Count(map->m_chunkMap), 36);
    ExpectCityAround(9, 0);
    ExpectCityAround(2, 7);

    const Ref<SceneObject> body = map->m_chunkMap.front()->m_body;
    WinAndGoOn();
    EXPECT_FALSE(body);
}

}  // namespace
}  // namespace game::testing
