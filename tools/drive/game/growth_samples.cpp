#include "drive/game/window_samples.h"

namespace game::drive {
namespace {

Args SampleLevelsGained() { return {2}; }

AT_STARTUP(AddWindowSample("UserXpLevelAwardWindow", SampleLevelsGained));

}  // namespace
}  // namespace game::drive
