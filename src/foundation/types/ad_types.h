#pragma once

#include "engine/core/enum.h"

namespace game {

/// Where a rewarded video is offered.
NAMED_ENUM(ADLocation, Unknow, GetAllBuff, NpcShopArmAD, Resurgence, ResetBuff, OffLine, PileOfGolds, NormalChest,
           DoublePower, FashionTryOn, UpdateStore, BuyDiams);

/// The kinds of advertisement.
NAMED_ENUM(ADType, Unknow, RewardVideo, Insertads, Banner);

/// How a request for a video went. Only `Comlpete` rewards.
NAMED_ENUM(ADResult, Error, Exit, DragFailed, Comlpete, StartPlay, Opened);

}  // namespace game
