#pragma once

#include "foundation/prelude.h"

namespace game {

/// A cell of the city's grid: its row along z, its column along x.
struct ChunkVector2 {
    bool operator==(const ChunkVector2&) const = default;

    int rowNum = 0;
    int colNum = 0;
};

NAMED_ENUM(ChunkState, Default, Display, Cache, UnLoad);

/// One block of the city, which is moved from cell to cell.
class Chunk {
public:
    explicit Chunk(ChunkVector2 cell);

    /// Which of the nine models belongs in that cell, from 1.
    static int ModelOf(ChunkVector2 cell);

    /// Only `Display` shows it, and `UnLoad` leaves it in the state `Default`.
    void SetState(ChunkState state);

    bool IsReadyShow = false;  ///< Reserved for its cell, and not yet moved there.
    int m_modelIndex;
    ChunkVector2 m_position;
    Ref<SceneObject> m_body;
    std::string m_resPath;
    ChunkState m_currentState = ChunkState::Default;
};

/// The description of a chunk.
struct ChunkInfo {
    std::string resPath;
    ChunkVector2 position;
    Ref<SceneObject> body;
};

/// An object that is placed on a chunk.
struct GameMapActivity {
    Vec3 pos{};
    Vec3 rot{};
    Vec3 scale{1};
    std::string path;
};

/// The activities of every chunk of a map.
struct GameMapAllActivityChunkInfo {
    std::vector<GameMapActivity> activities;
};

}  // namespace game
