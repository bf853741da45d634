#pragma once

#include "engine/platform/host.h"
#include "foundation/prelude.h"
#include "foundation/types/ad_types.h"

namespace game {

/// Reports milestones to the analytics suite, and starts the remote configuration's fetch once the suite is available.
class AnalyticsSuiteManager : public SharedObject {
public:
    /// Asks whether the suite is available. Until it says so, events are dropped.
    void Init();
    void SetSuiteListener();
    /// Listens for the milestones that the player has still ahead.
    void AfterGameConfigLoaded();

    void OpenDay(int day);
    /// `parameters` is an object, or null for none.
    void SuiteEvent(const std::string& key, const Json& parameters = {});

    // The saved flags of the events that are sent once for each player
    static bool IsUpload(const std::string& key);
    static void SetIsUpload(const std::string& key);

private:
    void OnChecked(int status);
    void SendOnce(const std::string& key);

    void OnSignin(int day);
    void OnLevelStart();
    void OnVideo(ADLocation location, ADResult result);
    void OnPayTotalChange();

    int initState = AnalyticsSuite::kUnavailable;
};

}  // namespace game
