#pragma once

#include "services/analytics/track_data_manager.h"

namespace game {

/// Holds the objects that talk to the outside services.
class SDKManager {  // UNBUILT
public:
    static inline Shared<TrackDataManager> TrackDataMgr = MakeShared<TrackDataManager>();
};

}  // namespace game
