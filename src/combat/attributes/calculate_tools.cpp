/*
 * Works out the amount that a stacked buff value adds to a base value.
 */
#include "combat/attributes/calculate_tools.h"

namespace game {

float CalculateTools::Calculate(float baseValue, Calculation calculation, float value, int repeatCount) {
    switch (calculation) {
        case Calculation::AddPercentage: return baseValue * value * static_cast<float>(repeatCount);
        case Calculation::AddValue: return value * static_cast<float>(repeatCount);
        // The gap to the target: base 80 and value 100 give 20, whatever the stacks.
        case Calculation::SetValue: return value - baseValue;
    }
    return 0;
}

}  // namespace game
