#pragma once

#include "foundation/prelude.h"

namespace game {

/// Reports milestones to the attribution service, which knows them by the tokens in the settings.
class AttributionManager {
public:
    static void Init();

    static void LevelStart(int chapter);
    static void OpenDay(int day);
    /// The counters include this purchase.
    static void OnPaySuccessful(int payCount, float payTotal);
    /// The account has already counted this video.
    static void OnAdStartShow();

    // The saved flags of the milestones that are sent once for each player
    static bool IsUpload(const std::string& token);
    static void SetIsUpload(const std::string& token);

private:
    static void TrackEventOnce(const std::string& token);
};

}  // namespace game
