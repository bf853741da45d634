#pragma once

#include "foundation/events/event_center.h"

namespace game {

class BaseEntity;

/// The kinds of button that things in the street offer to a hero who stands near.
enum class InteractionButton { None, Eatery, Car, WeaponShop, CarShop, OilDrum };

inline void AnnounceButton(bool show, InteractionButton kind, Ref<BaseEntity> entity = nullptr) {
    EventCenter::Broadcast(MyEventType::ShowInteractionBtn, show, static_cast<int>(kind), entity);
}

}  // namespace game
