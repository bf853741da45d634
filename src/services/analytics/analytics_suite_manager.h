#pragma once

#include "foundation/prelude.h"

namespace game {

/// Reports milestones to the analytics suite.
class AnalyticsSuiteManager : public SharedObject {  // UNBUILT
public:
    void Init() {}
    void AfterGameConfigLoaded() {}
    void OpenDay(int /*day*/) {}
};

}  // namespace game
