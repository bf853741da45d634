/*
 * Registers, at startup, a function for each of several battle windows that puts sample data in
 * place and returns the arguments to open the window with. Most first check for a `GameManager`,
 * so that a running level keeps its own records. The others need no level data.
 */
#include "combat/buffs/buff_manager.h"
#include "drive/game/window_samples.h"
#include "foundation/localisation/language_manager.h"
#include "level/chapters/game_chapter_manager.h"
#include "level/control/game_manager.h"
#include "level/data/level_data_manager.h"
#include "level/drops/drop_info.h"
#include "level/drops/game_get_award.h"
#include "level/loading/level_manager.h"
#include "playerdata/save/save_data_manager.h"
#include "screens/battle/battle_texts.h"

namespace game::drive {
namespace {

constexpr int kSampleLevel = 4;

/// Outside a level, gives the windows the records of one to read.
Args SampleLevel() {
    // In a running level the real records stay untouched.
    if (GameManager::Instance()) return {};
    LevelManager& levels = LevelManager::Instance();
    levels.chapter = 1;
    levels.level = kSampleLevel;
    LevelDataManager& data = LevelDataManager::Instance();
    data.levelPersisten = LevelPersistenData::ForLevel(1);
    data.levelConfig = MakeShared<LevelConfigData>();
    data.levelConfig->LoadData({});
    return {};
}

Args SampleBuffChoice() {
    SampleLevel();
    return {1};
}

Args SampleBuffTips() {
    if (!GameManager::Instance()) {
        // It only has to hold the list until the window has read it.
        const Ref<SceneObject> holder = SceneObject::Create("Level");
        // The manager must exist before the list is assigned below, and `Instance()` must still
        // return it after `Destroy`.
        holder->AddComponent<GameManager>();
        holder->Destroy();
    }
    GameManager::Instance()->m_tempList = {BuffManager::GetBuffInfo("AtkUp")};
    return {};
}

// The text is looked up when the sample is asked for, not at startup, when it is registered.
Args SampleAdvice() { return {Localised(text::kFindTheWay)}; }

Args SampleLoot() {
    if (!GameManager::Instance()) {
        SampleLevel();
        SaveDataManager::SetInt(resume::kChapter, 1);
    }
    // The count comes before the grade here: `Gun, 1, 3` is one gun of grade 3. These awards are
    // added even inside a running level.
    const auto add = [](DropType kind, int count, int grade = 1) {
        GameChapterManager::Instance().getAward->AddAward(MakeShared<DropInfo>(kind, grade), count);
    };
    add(DropType::EquipShoe, 1);
    add(DropType::BaoShi, 12);
    add(DropType::JinBi, 640);
    add(DropType::Gun, 1, 3);
    add(DropType::UserExperience, 45);
    add(DropType::YaoJi1, 2);
    return {};
}

AT_STARTUP(AddWindowSample("GameProgressUIWindow", SampleLevel));
AT_STARTUP(AddWindowSample("PauseUIWindow", SampleLevel));
AT_STARTUP(AddWindowSample("GameResurgenceWindow", SampleLevel));
AT_STARTUP(AddWindowSample("BuffUIWindow", SampleBuffChoice));
AT_STARTUP(AddWindowSample("BuffTipsUIWindow", SampleBuffTips));
AT_STARTUP(AddWindowSample("GuideTipsUIWindow", SampleAdvice));
AT_STARTUP(AddWindowSample("GameOverWindow", SampleLoot));

}  // namespace
}  // namespace game::drive
