/*
 * Registers a sample that sets one prop's stack to five and passes that stack to the window.
 */
#include "drive/game/window_samples.h"
#include "playerdata/account/user_data_manager.h"
#include "playerdata/rewards/item_tools.h"

namespace game::drive {

namespace {

Args SampleStack() {
    Props().SetPropInfo(ItemTools::TianFuQiu2, 5);
    return {Props().GetInfo(ItemTools::TianFuQiu2)};
}

AT_STARTUP(AddWindowSample("BatchUseWindow", SampleStack));

}  // namespace

}  // namespace game::drive
