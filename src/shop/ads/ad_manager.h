#pragma once

#include "foundation/prelude.h"
#include "foundation/types/ad_types.h"

namespace game {

/// Plays rewarded videos.
class ADManager : public SharedObject {  // UNBUILT
public:
    void Init() {}
    /// `callBack` hears every result of this request.
    void PlayAwardAD(ADLocation /*location*/, Action<ADResult> callBack) { callBack(ADResult::Error); }
    void ADExposure(ADLocation /*location*/, ADType /*type*/) {}
};

}  // namespace game
