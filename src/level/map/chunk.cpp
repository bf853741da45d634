/*
 * Picks a cell's model from a repeating 3 x 3 pattern, and shows or hides the body as the state
 * changes.
 */
#include "level/map/chunk.h"

#include "foundation/assets/factory.h"

namespace game {

namespace {

constexpr int kPatternSize = 3;

}  // namespace

// `m_resPath` is built from `m_modelIndex`, which must stay declared before it.
Chunk::Chunk(ChunkVector2 cell)
    : m_modelIndex(ModelOf(cell)),
      m_position(cell),
      m_resPath(Format("MapAssets/Chapter_1/MC/Game_Map_0{0}{1}", m_modelIndex, Factory::kTemplateExtension)) {}

int Chunk::ModelOf(ChunkVector2 cell) {
    // Row 4, column 5 gives 1 + 2 + 3 * 1 = 6.
    return 1 + cell.colNum % kPatternSize + kPatternSize * (cell.rowNum % kPatternSize);
}

void Chunk::SetState(ChunkState state) {
    if (state == m_currentState) {
        return Log::Info(Format(" ({0}, {1}) is already {2} ", m_position.rowNum, m_position.colNum, state));
    }
    m_currentState = state == ChunkState::UnLoad ? ChunkState::Default : state;
    m_body->SetActive(state == ChunkState::Display);
}

}  // namespace game
