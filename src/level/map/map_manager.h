#pragma once

#include "level/map/chunk.h"

namespace game {

/// Streams a square city around the hero. The 5 x 5 cells around it hold a chunk, and the 3 x 3 nearest are shown.
class MapManager : public Component {
public:
    using Chunks = std::vector<Shared<Chunk>>;

    static constexpr float m_chunkLength = 160;
    static constexpr int m_row = 10;
    static constexpr int m_col = 10;

    static inline Ref<MapManager> instance;

    static ChunkVector2 CellOf(Vec3 position);

    Chunks m_currentChunkList;  ///< Those that stand in a cell.
    Chunks m_chunkMap;          ///< All of them.
    Chunks m_hideChunkMap;      ///< The spare ones.
    ChunkVector2 chunkVector;   ///< The hero's cell.
    bool isUpdeta = false;      ///< No chunks are being made or moved.

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    Task Open();
    Task CreateBody(Shared<Chunk> chunk);
    /// Brings the cells round `centre` to their chunks and states. `isMove` is false for the first time.
    Task Settle(ChunkVector2 centre, bool isMove);
    void WantCellsAround(ChunkVector2 centre);
    Shared<Chunk> ChunkFor(ChunkVector2 cell);
    Task AssignChunks();
    void ApplyStates(ChunkVector2 centre);
    void Unload(const Shared<Chunk>& chunk);

    Chunks actualChunkList;  ///< Those of the wanted cells.
    Ref<SceneObject> _target;
    int index = 0;  ///< How many cells are wanted.
};

}  // namespace game
