#pragma once

#include "foundation/prelude.h"

namespace game {

NAMED_ENUM(GuideExcerptActionType, Click, Wait, Dialogue, SignGuidePass);

/// One step of an excerpt.
struct GuideExcerptInfo {
    void Describe(Fields& fields);

    std::string name;
    GuideExcerptActionType actionType = GuideExcerptActionType::Click;
    std::string actionValue;   ///< The path of the control to tap, or the seconds to wait.
    std::string messageValue;  ///< What the guide says, as a text key.
};

/// A short lesson, at "Config/GuideAssets/" and its name.
class GuideExcerpt : public Asset {
public:
    void Describe(Fields& fields) override { fields("infos", infos); }

    std::vector<GuideExcerptInfo> infos;
};

}  // namespace game
