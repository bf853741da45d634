// How pickups reach the hero.

#include "level/control/game_manager.h"

namespace game {

// UNBUILT
void GameManager::SetPropInfo(Ref<PropPickup> propPickup) { dropInfos.push_back(propPickup); }
void GameManager::PropFlyToPlayer() {}
void GameManager::SendDropProp(const Shared<DropInfo>&) {}

}  // namespace game
