#pragma once

#include "combat/entity/base_entity.h"

namespace game {

/// A car of the street traffic.
class CarEntity : public BaseEntity {  // UNBUILT
public:
    Ref<SceneObject> boxCollider;
    bool StartMove = false;
    bool startMove = false;
    bool EndMove = false;
};

}  // namespace game
