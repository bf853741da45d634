#pragma once

#include "actors/enemies/base_boss_entity.h"
#include "actors/enemies/boss_entity_factory.h"
#include "actors/hero/player_entity.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "level/control/game_manager.h"
#include "level/tasks/kill_info.h"
#include "playerdata/account/user_data_manager.h"
#include "support/game_fixture.h"
#include "ui/windows/ui_manager.h"

namespace game::testing {

/// The game in a level of the first chapter, with a hero who does not shoot.
class BattleFixture : public GameFixture {
protected:
    using Texts = std::vector<std::string>;

    static constexpr int kQuietLevel = 5;  ///< A merchant's, where nothing happens unless the test makes it.

    void Enter(int level = kQuietLevel, int difficulty = 0) {
        Do(Format("start 1 {0} {1}\nwait 1.5", level, difficulty));
        Hero()->playerInfo->sightRange = 0;
    }

    /// An enemy that stands still in front of the hero.
    Ref<BaseBossEntity> AddEnemy(const std::string& name, float distance = 20) {
        const Shared<KillObject> place = MakeShared<KillObject>();
        place->position = {distance, 0, 0};
        Ref<BaseBossEntity> enemy;
        BossEntityFactory::CreateBossEntity(name, {.KillObject = place}, [&](auto made) { enemy = made; });
        Do("wait 0.2");
        return enemy;
    }

    static Ref<PlayerEntity> Hero() { return GameManager::Instance()->playerEntity; }
    static bool IsOpen(const std::string& window) { return static_cast<bool>(UIManager::GetUI(window)); }
    /// A node of an open window, by its name or by a path that starts with that.
    static Ref<SceneObject> Node(const std::string& window, const std::string& path) {
        const std::string first = Split(path, '/').at(0);
        const Ref<SceneObject> node = UIManager::GetUI(window)->Object()->FindDescendant(first);
        return first == path ? node : node->At(path.substr(first.size() + 1));
    }
    static std::string TextOf(Ref<SceneObject> node) { return node->GetComponent<Text>()->GetText(); }
    /// Presses a button within this frame.
    static void Press(Ref<SceneObject> node) { node->GetComponent<Button>()->Press(); }

    bool Shows(const std::string& text) { return Contains(FromJson<Texts>(Do("look")["texts"]), text); }
};

}  // namespace game::testing
