#pragma once

#include "foundation/prelude.h"

namespace game {

class LevelConfig;

/// What the hero and the camera often ask about the level that is being played.
namespace level_facts {

/// Not in a car chase. Also true between two levels.
bool IsOnFoot();
bool IsFashionShow();
/// The present task plays a cutscene.
bool IsCutsceneTask();
/// The last task is a fight, as in a chapter's last level, and not a place to reach.
bool EndsWithAFight();
/// The level's number in its chapter.
int Number();
/// Its row of the level table.
Shared<LevelConfig> Row();

}  // namespace level_facts

}  // namespace game
