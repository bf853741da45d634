/*
 * Keeps a window of city blocks around the hero by moving a fixed stock of chunks. `Open` fills
 * the spare list and settles the first window, after which `Update` starts a new `Settle` whenever
 * the hero enters another cell. `Settle` works in three steps: it picks a chunk for each wanted
 * cell, places the bodies, then retires the old chunks and sets the states. `isUpdeta` is false
 * during that work, as the steps share the chunk lists across suspensions.
 */
#include "level/map/map_manager.h"

#include "actors/hero/player_entity.h"
#include "foundation/assets/factory.h"
#include "foundation/pools/object_pool.h"
#include "level/control/game_manager.h"

namespace game {

REGISTER_COMPONENT(MapManager);

namespace {

constexpr int kPatternSize = 3;
// Two neighbouring 5 x 5 windows fit into 6 x 6 cells, which hold each model 2 x 2 = 4 times. Four
// copies therefore cover a step of one cell, even a diagonal one, while the old chunks still
// stand.
constexpr int kCopiesOfModel = 4;
constexpr int kKeptCells = 2;  ///< To each side of the hero's.
constexpr Vec3 kMovedChunkShift{1, 0, 0};

Vec3 CornerOf(ChunkVector2 cell) { return Vec3(cell.colNum, 0, cell.rowNum) * MapManager::m_chunkLength; }

/// Of a cell that is wanted.
ChunkState StateAt(ChunkVector2 cell, ChunkVector2 centre) {
    // The larger of the two offsets counts, which makes the shown area a square. Around (4, 4),
    // cell (3, 5) is at distance 1 and displayed, and (2, 4) is at distance 2 and only cached.
    const int distance = std::max(std::abs(cell.rowNum - centre.rowNum), std::abs(cell.colNum - centre.colNum));
    return distance < kKeptCells ? ChunkState::Display : ChunkState::Cache;
}

}  // namespace

ChunkVector2 MapManager::CellOf(Vec3 position) {
    // With z = 170 and x = 500 the cell is row 1, column 3.
    return {TruncateToInt(position.z / m_chunkLength), TruncateToInt(position.x / m_chunkLength)};
}

void MapManager::Start() {
    instance = this;
    _target = GameManager::Instance()->playerEntity->Object();
    StartTask(Open());
}

void MapManager::Update() {
    // A cell entered while chunks are being settled is not lost: `chunkVector` still differs
    // afterwards, and the next frame starts the move.
    if (!isUpdeta || !_target) return;
    const ChunkVector2 cell = CellOf(_target->Position());
    if (cell != chunkVector) StartTask(Settle(cell, true));
}

void MapManager::OnDestroy() {
    // They hang under the pool, which outlasts the scene.
    for (const Shared<Chunk>& chunk : m_chunkMap) {
        // A chunk joins `m_chunkMap` before its body arrives, so the body can still be null.
        if (chunk->m_body) chunk->m_body->Destroy();
    }
}

Task MapManager::Open() {
    for (int i = 0; i < kPatternSize * kPatternSize * kCopiesOfModel; ++i) {
        const int model = i / kCopiesOfModel;
        // The cell only selects the model here. For i = 20 to 23 it is row 1, column 2, which
        // gives model 6.
        const auto chunk = MakeShared<Chunk>(ChunkVector2{model / kPatternSize, model % kPatternSize});
        co_await CreateBody(chunk);
        m_hideChunkMap.push_back(chunk);
    }
    co_await Settle(CellOf(_target->Position()), false);
}

// The chunk is passed by value so that the suspended task holds its own share of it.
Task MapManager::CreateBody(Shared<Chunk> chunk) {
    m_chunkMap.push_back(chunk);
    const auto take = [chunk](Ref<SceneObject> body) {
        chunk->m_body = body;
        body->SetPosition(CornerOf(chunk->m_position));
        body->SetActive(false);
    };
    Factory::Instance().CreateMapPrefab(chunk->m_resPath, ObjectPool::Instance().Object(), {this, take});
    while (!chunk->m_body) co_await NextFrame();
}

Task MapManager::Settle(ChunkVector2 centre, bool isMove) {
    isUpdeta = false;
    WantCellsAround(centre);
    if (isMove) Log::Info(Format("当前的{0}，应该的{1}", Count(m_currentChunkList), Count(actualChunkList)));
    co_await AssignChunks();
    ApplyStates(centre);
    chunkVector = centre;
    isUpdeta = true;
}

void MapManager::WantCellsAround(ChunkVector2 centre) {
    actualChunkList.clear();
    for (int row = centre.rowNum - kKeptCells; row <= centre.rowNum + kKeptCells; ++row) {
        for (int col = centre.colNum - kKeptCells; col <= centre.colNum + kKeptCells; ++col) {
            // Cells beyond the city's edge are skipped, so a hero in cell (0, 0) wants 9 cells
            // instead of 25.
            if (row >= 0 && row < m_row && col >= 0 && col < m_col) actualChunkList.push_back(ChunkFor({row, col}));
        }
    }
    index = Count(actualChunkList);
    Log::Info(Format("需要的所有块数：{0}", index));
}

/// The one that stands there, or else a spare one. After a leap the spares run out, and it is a new one without a body.
Shared<Chunk> MapManager::ChunkFor(ChunkVector2 cell) {
    for (const Shared<Chunk>& chunk : m_currentChunkList) {
        if (chunk->m_position == cell) return chunk;
    }
    for (const Shared<Chunk>& spare : m_hideChunkMap) {
        if (spare->IsReadyShow || spare->m_modelIndex != Chunk::ModelOf(cell)) continue;
        spare->m_position = cell;
        // The spare stays in `m_hideChunkMap` until `AssignChunks`, and this mark keeps a second
        // cell from taking it.
        spare->IsReadyShow = true;
        return spare;
    }
    return MakeShared<Chunk>(cell);
}

Task MapManager::AssignChunks() {
    for (const Shared<Chunk>& chunk : actualChunkList) {
        if (Contains(m_currentChunkList, chunk)) continue;
        chunk->IsReadyShow = false;
        // A chunk that was not among the spares is new, and `CreateBody` both loads and places its
        // body.
        if (RemoveFirst(m_hideChunkMap, chunk)) {
            chunk->m_body->SetPosition(CornerOf(chunk->m_position) + kMovedChunkShift);
        } else {
            Log::Info("新增" + chunk->m_resPath);
            co_await CreateBody(chunk);
        }
    }
}

void MapManager::ApplyStates(ChunkVector2 centre) {
    int kept = 0;
    for (const Shared<Chunk>& chunk : m_currentChunkList) {
        if (Contains(actualChunkList, chunk)) {
            ++kept;
        } else {
            Unload(chunk);
        }
    }
    // This must follow the loop above, which needs the old list to find the chunks that are no
    // longer wanted.
    m_currentChunkList = std::exchange(actualChunkList, {});
    for (const Shared<Chunk>& chunk : m_currentChunkList) chunk->SetState(StateAt(chunk->m_position, centre));
    Log::Info(Format("新加如的块：{0}", Count(m_currentChunkList) - kept));
}

void MapManager::Unload(const Shared<Chunk>& chunk) {
    chunk->SetState(ChunkState::UnLoad);
    if (!Contains(m_hideChunkMap, chunk)) m_hideChunkMap.push_back(chunk);
    const ChunkVector2 cell = chunk->m_position;
    Log::Info(Format("块卸载：{0} {1} {2}", cell.rowNum, cell.colNum, Contains(m_chunkMap, chunk)));
}

}  // namespace game
