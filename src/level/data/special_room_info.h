#pragma once

#include "foundation/prelude.h"

// Records for special rooms and grid maps, which no level has yet.

namespace game {

/// A special room, and the level at which it is inserted.
struct SpecialRoom {
    void Describe(Fields& fields);

    int specialType = 0;
    int insertLevel = 0;
};

/// The special rooms of a chapter.
class SpecialRoomInfo : public Asset {
public:
    void Describe(Fields& fields) override;

    std::vector<SpecialRoom> specialRooms;
};

/// Names a level.
struct LevelMapInfo {
    int chapter = 0;
    int level = 0;
};

/// An object's cell on a grid map.
struct PlayerPos {
    int x = 0;
    int y = 0;
    Ref<SceneObject> object;
};

}  // namespace game
