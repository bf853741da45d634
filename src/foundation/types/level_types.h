#pragma once

#include "engine/core/enum.h"

namespace game {

/// The three scenes of the game.
NAMED_ENUM(SceneType, MainScene, GameScene, Loading);

/// What kind of level the HUD announces.
NAMED_ENUM(LevelType, Battle, Buff, SpeedCar, BattleCar);

/// How the hero gets about: on foot.
NAMED_ENUM(GameMode, RoleMode, CarMode);

/// How the hero attacks at the moment.
NAMED_ENUM(GameAttackMode, RemoteAttack, MeleeAttack);

/// The dungeons: gold vault, experience, equipment, a single boss.
NAMED_ENUM(FubenType, Jinbi, Jingyan, Zhuangbei, Solo);

}  // namespace game
