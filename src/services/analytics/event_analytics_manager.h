#pragma once

#include "services/analytics/track_data_manager.h"

namespace game {

class ProductConfig;
class TimeStampTimer;

/// Decides what the event analytics service is told. The receivers rely on the names as they are spelt.
class EventAnalyticsManager {
public:
    /// Logs the device in, starts the heartbeat and listens to the game.
    static void Init();
    /// Reports the account, and listens to what needs it.
    static void AfterGameConfigLoaded();

    static void OnGameState(TrackDataManager::TrackGamePlayState state, const std::string& stateStr);
    static void OnPayState(PayManager::PayState state, const std::string& stateStr,
                           const Shared<ProductConfig>& payConfig);
    static void OnAwardADPlayReslut(ADLocation location, ADResult result);

    /// Writes a table of properties to the log.
    static void LogDic(const std::string& name, const Json& dic);

private:
    static void Login();
    static void StartHeartbeat();
    static void ArmMinuteHeartbeat();
    static void ReportWatchTime();

    static inline std::optional<double> m_adStartTime;  ///< Unix seconds, while a video runs.
    static inline Shared<TimeStampTimer> m_heartbeatlog60Timer;
    RESETS_STATIC_MEMBERS("EventAnalyticsManager", [] {
        m_adStartTime.reset();
        m_heartbeatlog60Timer = nullptr;
    });
};

}  // namespace game
