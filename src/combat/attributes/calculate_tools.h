#pragma once

#include "engine/core/enum.h"

namespace game {

/// How a buff's value applies to a base value.
NAMED_ENUM(Calculation, AddPercentage = 1, AddValue, SetValue);

namespace CalculateTools {

/// The addition that `value`, stacked `repeatCount` times, makes to `baseValue`.
float Calculate(float baseValue, Calculation calculation, float value, int repeatCount);

}  // namespace CalculateTools

}  // namespace game
