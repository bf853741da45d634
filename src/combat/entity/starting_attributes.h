#pragma once

#include <optional>

#include "foundation/prelude.h"

namespace game {

/// Sets the base attributes of an actor that has no row in any table, such as a car or a drum. It comes before the
/// entity among its object's components.
class StartingAttributes : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Awake() override;

    std::optional<float> maxHp;
    std::optional<float> hp;  ///< Full, if it is not given.
    std::optional<float> atk;
    std::optional<float> moveSpeed;
};

}  // namespace game
