#pragma once

#include "foundation/prelude.h"
#include "foundation/types/attack_info_type.h"
#include "screens/widgets_fwd.h"

namespace game {

class BaseInfo;

/// One floating text: it pops up over a fighter, rises, fades and returns to the pool.
class AttackInfoEntity : public Component {
public:
    using Type = AttackInfoType;

    static constexpr const char* kPoolKey = "Tips/AttackInfoShow";

    /// `isRight` is the side to which a plain hit goes. `moveSpeed` has no effect.
    void Activate(Type type, Ref<BaseInfo> target, const std::string& msg, float moveSpeed, int font, bool isRight);
    void UpdatePositionOnScreenEntity();
    /// Starts its animation.
    void Crit();

private:
    void Awake() override;
    void Park();

    Type index = Type::Defalut;
    Ref<Text> atkText;
    Ref<BaseInfo> targetInfo;
    std::string message;
    Vec2 screenOnEntityPosition;  ///< In pixels from the fighter.
};

}  // namespace game
