#pragma once

#include "foundation/prelude.h"

namespace game {

class BaseEntity;

/// Finds the entities inside a volume.
class DetectionRangeTools {  // UNBUILT
public:
    using Condition = Delegate<bool(Ref<BaseEntity>)>;
    using Tags = std::vector<std::string>;

    static std::vector<Ref<BaseEntity>> GetInRangeEntity(Vec3 /*position*/, float /*range*/,
                                                         const Condition& /*checkConfition*/, const Tags& /*tags*/,
                                                         const Tags& /*ignoreTags*/) {
        return {};
    }
};

}  // namespace game
