/*
 * Registers the dialogue asset and lists its fields by name, nested from the asset through chunks
 * to single lines.
 */
#include "level/tasks/guide_info.h"

namespace game {

REGISTER_ASSET(GuideInfo);

void GInfo::Describe(Fields& fields) {
    fields("name", name);
    fields("content", content);
}

void DialogueChunk::Describe(Fields& fields) { fields("chunkInfos", chunkInfos); }

void GuideInfo::Describe(Fields& fields) {
    fields("id", id);
    fields("dialogurInfos", dialogurInfos);
}

}  // namespace game
