#pragma once

#include "foundation/prelude.h"

namespace game {

/// One line of dialogue, as text keys.
struct GInfo {
    void Describe(Fields& fields);

    int name = 0;  ///< The speaker.
    int content = 0;
};

/// The lines of one dialogue condition.
struct DialogueChunk {
    void Describe(Fields& fields);

    std::vector<GInfo> chunkInfos;
};

/// A level's dialogues.
class GuideInfo : public Asset {
public:
    void Describe(Fields& fields) override;

    int id = 0;
    std::vector<DialogueChunk> dialogurInfos;
};

}  // namespace game
