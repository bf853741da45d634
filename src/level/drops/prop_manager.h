#pragma once

#include "foundation/prelude.h"
#include "foundation/types/drop_type.h"

namespace game {

class PropPickup;

/// Hands out pickups. Their templates are loaded when first needed.
class PropManager {
public:
    static void Load(const Action<>& complete) { complete(); }
    static void ReleaseAssets() {}

    /// An active one from the pool. Throws if the kind has no template.
    static Ref<PropPickup> GetPickup(DropType kind);
};

}  // namespace game
