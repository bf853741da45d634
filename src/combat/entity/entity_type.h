#pragma once

#include "foundation/prelude.h"

namespace game {

/// The kinds of actor.
NAMED_ENUM(EntityInfoType, All = -1, Player, Boss, Flying);

/// Marks what kind of actor a scene object is. Inside an entity, whose field has the name, write `game::EntityType`.
class EntityType : public Component {
public:
    void Describe(Fields& fields) override { fields("entityType", entityType); }

    EntityInfoType entityType = EntityInfoType::Player;
};

/// The tags that the rules of combat compare.
namespace tag {
inline constexpr const char* kPlayer = "Player";
inline constexpr const char* kBoss = "Boss";  ///< Every enemy.
inline constexpr const char* kAll = "All";    ///< In a list of targets: any tag.
}  // namespace tag

}  // namespace game
