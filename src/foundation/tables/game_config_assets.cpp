/*
 * Keeps one shared settings asset for the whole game. `Load` must succeed before `Instance` is
 * used, and a reset of static state empties the holder again, after which `Load` is needed once
 * more.
 */
#include "foundation/tables/game_config_assets.h"

#include "foundation/assets/res_mgr.h"

namespace game {

REGISTER_ASSET(GameConfigAssets);

namespace {

constexpr const char* kAddress = "Config/GameConfigAssets";

Shared<GameConfigAssets> instance;

RESETS_STATIC_STATE("GameConfigAssets", [] { instance = {}; });

}  // namespace

GameConfigAssets& GameConfigAssets::Instance() { return *instance; }

void GameConfigAssets::Load() {
    // Assigned before the check, so a failed load also drops the settings held until then.
    instance = ResMgr::LoadAsset<GameConfigAssets>(kAddress);
    if (!instance) throw Error(Format("{0} is missing", kAddress));
    Log::Info("加载GameConfigAssets成功");
}

void GameConfigAssets::Describe(Fields& fields) {
    fields("killTaskWaveTimeSpace", killTaskWaveTimeSpace);
    fields("armShowHpP", armShowHpP);
    fields("getBuffEffectInfo", getBuffEffectInfo);
    fields("createEnemyEffectInfo", createEnemyEffectInfo);
}

}  // namespace game
