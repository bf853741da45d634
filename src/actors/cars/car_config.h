#pragma once

#include "foundation/prelude.h"

namespace game {

/// The tuning of a car.
class CarConfig : public Asset {};  // UNBUILT

}  // namespace game
