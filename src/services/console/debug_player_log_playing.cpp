// The console's Playing tab: the hero's buffs and attributes, and cheats on the running level.

#include <limits>

#include "actors/enemies/boss_entity_factory.h"
#include "actors/hero/player_entity.h"
#include "actors/hero/player_info.h"
#include "combat/buffs/buff_able.h"
#include "combat/damage/damage_manager.h"
#include "engine/debug_gui/debug_gui.h"
#include "foundation/util/debug_panel.h"
#include "level/control/game_manager.h"
#include "level/data/level_config_data.h"
#include "level/data/level_data_manager.h"
#include "level/data/level_prop.h"
#include "level/drops/drop_prop.h"
#include "level/tasks/kill_info.h"
#include "services/console/debug_player_log.h"

namespace game {

namespace {

// Half of the largest float, about 1.7e38, so the value can be doubled once and still be finite.
// The full maximum would turn into infinity.
constexpr float kDeadlyDamage = std::numeric_limits<float>::max() / 2;
constexpr float kCheatsWidth = 230;
constexpr float kBuffsHeight = 600;
constexpr float kAttributesHeight = 800;
constexpr float kNameHeight = 80;

/// Lets the combat classes list themselves.
class Listing : public DebugPanel {
public:
    Listing(DebugGui& gui, float buttonHeight) : gui(gui), buttonHeight(buttonHeight) {}

    void Label(const std::string& text) override { gui.Label(text); }
    bool Button(const std::string& text) override { return gui.Button(text, buttonHeight); }

private:
    // Borrowed, not owned: a Listing must not outlive the DebugGui it draws to.
    DebugGui& gui;
    float buttonHeight;
};

// Moves the hero over the target in x and z but keeps the hero's own height. With the hero at y =
// 1 and a target at (3, 9, 7), the hero lands at (3, 1, 7). A level without a target leaves the
// hero in place.
void FlyToTarget(const GameManager& level) {
    if (!level.findTarget) return;
    const Ref<SceneObject> hero = level.playerEntity->Object();
    const Vec3 target = level.findTarget->InitPos;
    hero->SetPosition({target.x, hero->Position().y, target.z});
}

void CreateEnemy(GameManager& level, const std::string& name) {
    const Shared<KillInfo> enemies = LevelDataManager::Instance().levelConfig->killInfo();
    // The new enemy borrows the first kill object of the level's first group, so the level's
    // config needs at least one entry at each of these depths.
    const Shared<KillObject> first = enemies->killGroups.at(0)->killObjects.at(0)->killObjects.at(0);
    const auto wake = [&level](Ref<BaseBossEntity> enemy) {
        // PassLevel walks this list, so an enemy created here falls to that button too.
        level.allBossList.push_back(enemy);
        enemy->SetIsActivate(true);
        enemy->SetIsShowFigureInfo(true);
    };
    BossEntityFactory::CreateBossEntity(name, {.KillObject = first}, {&level, wake});
}

void DropLoot(const GameManager& level) {
    DropProp(level.playerEntity->Object(), LevelDataManager::Instance().levelConfig->propDropInfo).GetDropProp(0);
}

}  // namespace

void DebugPlayerLog::PassLevel() {
    const Ref<GameManager> level = GameManager::Instance();
    if (!level) return;
    DamageSendInfo blow{.damage = kDeadlyDamage};
    blow.SetTrueDamage(true);
    // The loop runs over a copy, because a death may take an enemy out of the level's list, and
    // changing a vector while it is walked would break the iteration. Empty references are
    // skipped.
    for (const Ref<BaseBossEntity>& enemy : std::vector(level->allBossList)) {
        if (enemy) DamageManager::TransmitDamage(level->playerEntity, enemy, blow);
    }
}

void DebugPlayerLog::DrawPlayingTab(DebugGui& gui) {
    const Ref<GameManager> level = GameManager::Instance();
    // The drawing methods and cheats below use the level and its hero without testing them again,
    // so this check must come first.
    if (!level || !level->playerEntity) return;
    Listing listing(gui, kRowHeight);
    gui.Row({0, kCheatsWidth}, [&] {
        gui.Column([&] {
            const PlayerEntity& hero = *level->playerEntity;
            gui.Scroll("Buffs", kBuffsHeight, [&] { BuffAble::GUIBuffInfo(hero.buffAble, listing); });
            gui.Scroll("Attributes", kAttributesHeight, [&] { PropAble::GUIAble(hero.baseInfo, listing); });
        });
        gui.Column([&] {
            DrawHeroCheats(gui, *level);
            DrawLevelCheats(gui, *level);
        });
    });
}

void DebugPlayerLog::DrawHeroCheats(DebugGui& gui, GameManager& level) {
    PlayerInfo& hero = *level.playerEntity->playerInfo;
    // Holds no value when the text is not a number; the button below then does nothing.
    const std::optional<int> amount = TryParseInt(m_inputText);
    // The button must stand before the test of the amount. The other way round, it would not be
    // drawn at all while the text is no number. With an attack of 50 and the text "20", a press
    // gives 70.
    if (gui.Button("加攻击", kRowHeight) && amount) hero.SetAtk(hero.Atk() + static_cast<float>(*amount));
    // This replaces the attack instead of adding to it. Adding an int afterwards changes nothing,
    // as neighbouring floats of this size lie far more than any int apart.
    if (gui.Button("一击必杀", kRowHeight)) hero.SetAtk(kDeadlyDamage);
    if (gui.Button(Format("锁血-{0}", hero.isLockHp), kRowHeight)) hero.isLockHp = !hero.isLockHp;
    if (gui.Button("攻击设为1", kRowHeight)) hero.SetAtk(1);
    // The attack value stays as it is; both ranges become 0, and no button here restores them.
    if (gui.Button("取消攻击", kRowHeight)) hero.sightRange = hero.atkRange = 0;
}

void DebugPlayerLog::DrawLevelCheats(DebugGui& gui, GameManager& level) {
    if (gui.Button("击杀敌人", kRowHeight)) PassLevel();
    if (gui.Button("飞到传送门", kRowHeight)) FlyToTarget(level);
    gui.Space(bigSpace);
    gui.TextField(m_addBuffName, kNameHeight);
    // Drawn first and tested for a name second, so that the button stays visible while the field
    // is empty. The enemy button below follows the same order.
    if (gui.Button("添加BUFF", kRowHeight) && !m_addBuffName.empty()) {
        level.playerEntity->buffAble->AddBuff(m_addBuffName);
    }
    gui.Space(bigSpace);
    gui.TextField(m_addBossName, kNameHeight);
    if (gui.Button("创建敌人", kRowHeight) && !m_addBossName.empty()) CreateEnemy(level, m_addBossName);
    gui.Space(bigSpace);
    if (gui.Button("掉落物品", kRowHeight)) DropLoot(level);
    if (gui.Button("切换时装", kRowHeight)) level.EquipFashionTryOn(EMFashion::死神);
    if (gui.Button("脱试用时装", kRowHeight)) level.UnequipFashionTryOn();
}

}  // namespace game
