#pragma once

#include "foundation/prelude.h"
#include "foundation/types/ad_types.h"

namespace game {

/// Plays rewarded videos, one request at a time, and reports how each went. The caller grants its own reward.
class ADManager : public SharedObject {
public:
    using ADLocation = game::ADLocation;
    using ADType = game::ADType;
    using ADResult = game::ADResult;

    /// How many videos each capped place has left today.
    struct ADLocationMaxCountList {
        /// A place's cap and what has been used of it today.
        struct Entry {
            void Describe(Fields& fields);

            ADLocation Location = ADLocation::Unknow;
            int MaxCount = 0;
            int CurrentCount = 0;
        };

        void Describe(Fields& fields) { fields("list", list); }

        std::vector<Entry> list;
    };

    static constexpr const char* kCapsKey = "ADLocationMaxCount";

    void Init();

    /// `callBack` hears every result of the request, and the first may come inside this call.
    void PlayAwardAD(ADLocation location, Action<ADResult> callBack);
    /// The same for a caller that only cares about the video being watched to its reward.
    void PlayForReward(ADLocation location, Action<> reward);
    void OnAwardADPlayReslut(ADResult result);
    /// Reports that an offer is on screen.
    void ADExposure(ADLocation location, ADType type);

    /// From a request until it fails or completes. A skipped video leaves it set.
    bool IsOnOnShowAD() const { return isShowing; }

private:
    void Simulate();
    void Count(ADResult result);
    void AddDefaultCap();
    void ResetCaps();
    void LowerCap(ADLocation location);

    ADLocation currentLocation = ADLocation::Unknow;
    Action<ADResult> currentCallBack;
    bool isShowing = false;
    Shared<ADLocationMaxCountList> caps;
};

}  // namespace game
