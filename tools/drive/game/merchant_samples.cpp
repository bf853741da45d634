#include "combat/buffs/offers/buff_tables.h"
#include "drive/game/window_samples.h"
#include "foundation/tables/content_manager.h"
#include "level/data/level_data_manager.h"
#include "level/merchant/npc_shop_dialog.h"

namespace game::drive {

namespace {

/// Outside a level she sells from the pools of the first one.
Args SampleMerchant() {
    Shared<LevelConfigData>& level = LevelDataManager::Instance().levelConfig;
    if (!level) {
        level = MakeShared<LevelConfigData>();
        level->getBuffInfo = ContentManager::Instance().dicGetBuffConf.At("GetBuff_1_1")->buffInfos;
    }
    return {NpcShopDialog::Type::ArmDealer, Ref<SceneObject>()};
}

}  // namespace

AT_STARTUP(AddWindowSample("NpcShopUIWindow", SampleMerchant));

}  // namespace game::drive
