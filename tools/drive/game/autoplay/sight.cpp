/*
 * Reads enemies and windows from the running game afresh at each call and keeps nothing. The other
 * functions build on `LivingEnemies` and `ShowingWindowNames`, so their filtering and order apply
 * throughout.
 */
#include "drive/game/autoplay/sight.h"

#include "actors/enemies/base_boss_entity.h"
#include "engine/scene/scenes.h"
#include "level/control/game_manager.h"
#include "ui/windows/ui_manager.h"

namespace game::drive {

std::vector<Ref<BaseBossEntity>> LivingEnemies() {
    const Ref<GameManager> game = GameManager::Instance();
    std::vector<Ref<BaseBossEntity>> enemies = game ? game->allBossList : std::vector<Ref<BaseBossEntity>>();
    // One that has changed its form stays listed, switched off, in place of the new form.
    if (std::ranges::any_of(enemies, [](const auto& enemy) { return enemy && !enemy->IsActivate(); })) {
        enemies = Scenes::FindComponents<BaseBossEntity>();
    }
    // Filtering comes after the scene search, because that may also return dead or switched-off
    // enemies. Outside a level the list is simply empty.
    std::erase_if(enemies, [](const auto& enemy) { return !enemy || enemy->IsDeath() || !enemy->IsActivate(); });
    return enemies;
}

float EnemyHealth() {
    float health = 0;
    for (const Ref<BaseBossEntity>& enemy : LivingEnemies()) health += enemy->baseInfo->Hp();
    return health;
}

std::vector<std::string> ShowingWindowNames() {
    std::vector<Ref<UIWindowBase>> windows = UIManager::ShowingWindows();
    std::ranges::stable_sort(windows, {}, [](const Ref<UIWindowBase>& window) {
        // The window type decides first, and the sibling index only orders windows of the same
        // type.
        return std::pair(window->m_UIType, window->Object()->SiblingIndex());
    });
    std::vector<std::string> names;
    for (const Ref<UIWindowBase>& window : windows) names.push_back(window->Object()->Name());
    return names;
}

bool IsShowing(const std::string& window) { return Contains(ShowingWindowNames(), window); }

}  // namespace game::drive
