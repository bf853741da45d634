#pragma once

#include <optional>
#include <string>

#include "engine/core/calendar.h"
#include "engine/core/json.h"
#include "foundation/prelude.h"

namespace game {

/// A moment as the event analytics service takes it.
inline std::string AnalyticsTimeText(const DateTime& time) { return time.Text("yyyy-MM-dd HH:mm:ss"); }

/// Provides the properties that would go with every event. The data agent has no way to take them.
class DynamicProp {
public:
    Json GetDynamicSuperProperties();

private:
    std::optional<std::string> regtime;
};

}  // namespace game
