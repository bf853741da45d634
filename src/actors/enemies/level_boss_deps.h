#pragma once

#include "foundation/prelude.h"

namespace game {

/// The projectiles that a chapter's enemies fire.
class LevelBossDeps : public Asset {};  // UNBUILT

}  // namespace game
