/*
 * Reads the hero's body fashion from the fashion manager afresh on each call, caching nothing.
 */
#include "actors/hero/body_fashion.h"

#include "progression/fashion/fashion_manager.h"

namespace game::body_fashion {

int Worn() { return FashionManager::Instance().GetWearingFashionID(FashionType::Body); }

int Shown() { return FashionManager::Instance().IsShowFashion() ? Worn() : 0; }

}  // namespace game::body_fashion
