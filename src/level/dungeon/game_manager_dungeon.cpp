// How a dungeon starts, and brings in its waves.

#include "actors/hero/player_entity.h"
#include "foundation/assets/factory.h"
#include "level/control/game_manager.h"
#include "level/dungeon/global_data.h"
#include "ui/windows/ui_manager.h"

namespace game {

namespace {

constexpr float kEnemyInterval = 0.5f;
constexpr Vec3 kVaultStart{-25, 0, 257};
constexpr Vec3 kSoloStart{305, 0, -292};

// The type's value serves as the index, so the plans must stand in the order of FubenType. A value
// past the fourth makes `at` throw.
FubenConFig ChosenPlan(const GlobalData& data) {
    const std::array plans{data.fuben_1, data.fuben_2, data.fuben_3, data.fuben_4};
    return plans.at(static_cast<std::size_t>(data.fubenType));
}

}  // namespace

void GameManager::StartFuben() {
    playerEntity = Factory::Instance().CreatePlayerEntity({});
    cameraTran = playerEntity->Object();
    cameraTran->SetParent(Object());  // No run owns this hero, so it goes with the scene.
    UIManager::OpenUIWindow("GameProgressUIWindow");

    GlobalData& data = GlobalData::Instance();
    // Has to come before LoadFubenEnemy, which reads the size of the wave from `curFubenCfg`.
    data.curFubenCfg = ChosenPlan(data);
    LoadFubenEnemy();
    // Relative to this object, which became the hero's parent above. The other two types leave him
    // where he was created.
    if (data.fubenType == FubenType::Jinbi) cameraTran->SetLocalPosition(kVaultStart);
    if (data.fubenType == FubenType::Solo) cameraTran->SetLocalPosition(kSoloStart);
}

// Brings in a single wave: StartFuben asks for the first, and GlobalData::CheckFubenProgress for
// the later ones.
void GameManager::LoadFubenEnemy() {
    StartTask(Factory::Instance().CreateEnemyDelay(GlobalData::Instance().curFubenCfg.everyWaveNum, kEnemyInterval));
}

}  // namespace game
