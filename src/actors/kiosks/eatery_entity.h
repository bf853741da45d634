#pragma once

#include "foundation/prelude.h"

namespace game {

class ConvoyTaskCom;
class PlayerAnimator;

NAMED_ENUM(ShopType, Eatery, Weapon, Car);

/// A kiosk, which announces its button while the hero stands at its counter.
class EateryEntity : public Component {
public:
    void Describe(Fields& fields) override;

    ShopType shopType = ShopType::Eatery;
    Vec3 _targetPos{296.1f, -1033.9f, -280.5f};  ///< The place before the counter, in the world.

private:
    void Start() override;
    void OnHeroNear() const;

    Ref<PlayerAnimator> playerAnimator;
    Ref<ConvoyTaskCom> taskCom;
};

}  // namespace game
