#pragma once

#include "services/analytics/track_data_manager.h"

namespace game {

class ProductConfig;

/// Decides what the event analytics service is told.
class EventAnalyticsManager {  // UNBUILT
public:
    static void Init() {}
    static void AfterGameConfigLoaded() {}
    static void OnGameState(TrackDataManager::TrackGamePlayState /*state*/, const std::string& /*stateStr*/) {}
    static void OnPayState(PayManager::PayState /*state*/, const std::string& /*stateStr*/,
                           const Shared<ProductConfig>& /*payConfig*/) {}
    static void OnAwardADPlayReslut(ADLocation /*location*/, ADResult /*result*/) {}
};

}  // namespace game
