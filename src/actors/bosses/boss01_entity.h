#pragma once

#include "actors/enemies/base_boss_entity.h"

namespace game {

class Boss01Info : public BossInfo {};

/// A boss that fights as every enemy does.
class Boss01Entity : public BaseBossEntity {};

}  // namespace game
