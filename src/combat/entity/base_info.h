#pragma once

#include "foundation/prelude.h"

namespace game {

/// An entity's attributes.
class BaseInfo : public Component {  // UNBUILT
public:
    float Hp() const { return hp; }
    void SetHp(float value) { hp = value; }

private:
    float hp = 100;
};

}  // namespace game
