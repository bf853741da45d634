/*
 * Settles a run by paying out the loot bag and then showing the result. AfterShow grants first and
 * draws afterwards, because the account figures and the gold row must already include the loot.
 * The same code serves two places, told apart by whether a GameManager exists: in a level it reads
 * the live hero and level, and in the lobby it reads the saved run. The back button stays hidden
 * until PlayComplete, and pressing it clears the run's data and returns to the main scene if need
 * be.
 */
#include "screens/battle/settlement/game_over_dialog.h"

#include "actors/hero/player_entity.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "equipment/manager/equip_manager.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/tasks/coroutine_manager.h"
#include "level/chapters/game_chapter_manager.h"
#include "level/control/game_manager.h"
#include "level/data/level_data_manager.h"
#include "level/drops/drop_info.h"
#include "level/drops/game_get_award.h"
#include "level/loading/level_manager.h"
#include "level/loading/loading_manager.h"
#include "playerdata/account/user_data_manager.h"
#include "playerdata/cells/prop_item_new.h"
#include "playerdata/rewards/item_tools.h"
#include "playerdata/save/save_data_manager.h"
#include "playerdata/settings/game_settings_mangaer.h"
#include "screens/battle/battle_texts.h"
#include "screens/battle/hud/game_progress_ui_window.h"
#include "screens/battle/settlement/game_over_window.h"
#include "shop/store/stor_data.h"
#include "ui/windows/ui_manager.h"

namespace game {
namespace {

constexpr const char* kSource = "GameOver";
constexpr float kFanfareDelay = 0.5f;

// The bag belongs to the chapter manager and is dereferenced unchecked, so getAward must be set
// before the settlement opens.
GameGetAward& Loot() { return *GameChapterManager::Instance().getAward; }

void StoreItem(const Shared<EquipInfos>& item) {
    const Shared<EquipTypeInfo> kind = EquipManager::Instance().GetEquipTypeInfo(item->equipType);
    kind->GetBaseSubclass(item->subclassType, item->equipType)->UpLevel(item);
}

/// Anything but gold, which is credited in one sum.
void Grant(const DropInfo& drop, int num) {
    // Neither a jewel nor a piece of equipment reads num here; it is the amount for the cases
    // below.
    if (drop.Name == DropType::Jewel) return EquipManager::Instance().AddEquip(drop.ToEquipData(), 1);
    if (drop.IsEquipment()) return StoreItem(drop.ToEquipData());
    switch (drop.Name) {
        case DropType::ZuanShi: return Account().AddDiamond(num, DiamondFrom::GameOver);
        case DropType::BaoShi: return Account().SetUserGem(Account().UserGem() + num);
        case DropType::UserExperience: return Account().SetUserXP(Account().UserXP() + num);
        case DropType::YaoJi1:
        case DropType::YaoJi2:
        case DropType::YaoJi3:
        case DropType::TianFuQiu1:
        case DropType::TianFuQiu2:
        case DropType::JueXingShi:
        case DropType::JueXingShiBao: return Props().AddProp(ToText(drop.Name), num, kSource);
        // Gold needs its own case, or it would be logged as an unhandled item. GrantGold credits
        // it after the loop.
        case DropType::JinBi: return;
        default: Log::Error("GameOverDialog::未处理物品:" + ToText(drop.Name));
    }
}

float GoldBonusPercent() {
    const Ref<GameManager> level = GameManager::Instance();
    // In the lobby there is no hero to ask, so the bonus comes from the save of the interrupted
    // run.
    return level ? level->playerEntity->playerInfo->MoneyAdd() : SaveDataManager::GetFloat(resume::kMoneyBonus);
}

/// The gold row then shows the sum with its bonus.
void GrantGold() {
    int gold = 0;
    Shared<GameGetAward::AwardDropInfo> goldRow;
    for (const auto& row : Loot().dropInfos) {
        if (row->dropInfo->Name != DropType::JinBi) continue;
        gold += row->num;
        goldRow = row;
    }
    // The bonus is worked out on the whole sum, so it is rounded once and not row by row.
    gold += GameOverDialog::GoldBonus(GoldBonusPercent(), gold);
    // There is no row to update when the run dropped no gold; the sum is then 0.
    if (goldRow) goldRow->num = gold;
    Account().AddMoney(gold, MoneyFrom::GameOver);
}

void Fill(Ref<PropItem_New> cell, const DropInfo& drop, int num) {
    cell->levelRank = 0;  // A prop would keep that of the cell's last item.
    const ItemType kind = ItemTools::DropNameToType(drop.Name);
    if (kind == ItemType::Equip || kind == ItemType::Jewel) {
        const Shared<EquipInfos> item = drop.ToEquipData();
        cell->InitItemData({.itemsType = kind, .itemName = item->name, .NumOrLevel = ToText(num), .equipInfos = item});
    } else {
        // Experience goes by an ItemTools name instead of its drop name, and Sort looks for that
        // same name.
        const std::string name = drop.Name == DropType::UserExperience ? ItemTools::JingYan : ToText(drop.Name);
        ItemTools::SetAwardItemValue(cell, kind, name, num, false, 0, true, !Account().storData->IsSpeedUpEnd());
    }
}

/// Gold and experience first, and then the best things.
void Sort(std::vector<Ref<PropItem_New>> cells) {
    // The partition returns the range behind the gold and experience cells, so the sort below
    // leaves those in front. The vector is a copy, and the caller's order does not change.
    const auto rest = std::ranges::stable_partition(cells, [](const Ref<PropItem_New>& cell) {
        return cell->m_PropData.itemName == ItemTools::JinBi || cell->m_PropData.itemName == ItemTools::JingYan;
    });
    // Pairs compare by colour rank first and level rank second, highest first: (4, 1) comes before
    // (3, 9). Equal cells keep the order of the loot.
    std::ranges::stable_sort(rest, std::greater(),
                             [](const Ref<PropItem_New>& cell) { return std::pair(cell->colorRank, cell->levelRank); });
    // Moving each cell to the end in turn leaves the siblings in the order of the vector.
    for (const Ref<PropItem_New>& cell : cells) cell->Object()->SetAsLastSibling();
}

}  // namespace

REGISTER_COMPONENT(GameOverDialog);

// A bonus of 12 percent on 250 gold gives 0.12 * 250 = 30, so GrantGold credits 280.
int GameOverDialog::GoldBonus(float percent, int gold) {
    return RoundToInt(percent * 0.01f * static_cast<float>(gold));
}

void GameOverDialog::Awake() {
    SceneObject& panel = *Object()->At("BackGround");
    _backBtn = panel.At<Button>("BackBtn");
    _levelTxt = panel.At<Text>("Content/Level/timeText");
    _chapterTxt = panel.At<Text>("Content/Level/chapterText");
    _xpLevelTxt = panel.At<Text>("Content/icon/xp");
    _xpText = panel.At<Text>("Content/xpLevel/xpText");
    _xpLevel = panel.At<Image>("Content/xpLevel/xp");
    propItem = panel.At<PropItem_New>("Down/Scroll View/Viewport/Content/PropItem_New");
    // The template itself is never listed; CellAt puts its copies under the same parent.
    propItem->Object()->SetActive(false);
    _backBtn->onClick += {this, [this] { OnBtnClick(_backBtn); }};
}

void GameOverDialog::AfterShow() {
    _backBtn->Object()->SetActive(false);
    GetAward();
    CoroutineManager::WaitForSeconds(kFanfareDelay, [] { AudioManager::Instance().PlaySounds(sound::kSettlement); });
    ShowAccount();
    ShowLevelReached();
    ListLoot();
    // Cleared only now, because ShowLevelReached has just read it to choose the level to show.
    if (const Ref<GameManager> level = GameManager::Instance()) level->isExit = false;
}

void GameOverDialog::GetAward() {
    // Storing an item writes the save, which must not hold half of the loot.
    EquipManager::Instance().SaveOnceAfter([] {
        for (const auto& row : Loot().dropInfos) {
            Log::Info(Format("获得道具：{0}  等级：{1}", row->dropInfo->Name, row->dropInfo->Grade));
            Grant(*row->dropInfo, row->num);
        }
        GrantGold();
    });
}

void GameOverDialog::ShowAccount() {
    const int experience = Account().UserXP();
    const int needed = Ephemeral().WantXp();
    _xpLevelTxt->SetText(ToText(Account().UserLevel()));
    _xpText->SetText(Format("{0}/{1}", experience, needed));
    // The casts keep the fraction: 30 of 120 experience fills 0.25 of the bar, where whole numbers
    // would give 0.
    _xpLevel->SetFillAmount(static_cast<float>(experience) / static_cast<float>(needed));
}

void GameOverDialog::ShowLevelReached() {
    int chapter = LevelManager::Instance().chapter;
    int reached = LevelManager::Instance().level;
    if (const Ref<GameManager> level = GameManager::Instance()) {
        reached = LevelDataManager::Instance().levelConfig->levelConfigTable->level;
        // A level in which the hero died or which was left does not count as reached: falling in
        // level 8 shows 7.
        if (level->playerEntity->isDeath || level->isExit) --reached;
    } else {
        // In the lobby the chapter is read from the save, while the level is the one already held
        // by the LevelManager, where KeepFightTipWindow puts it.
        chapter = SaveDataManager::GetInt(resume::kChapter, -1);
    }
    _levelTxt->SetText(ToText(reached));
    _chapterTxt->SetText(Localised(text::kChapterReached, chapter));
}

void GameOverDialog::ListLoot() {
    Loot().Arrange();
    std::vector<Ref<PropItem_New>> listed;
    for (const auto& row : Loot().dropInfos) {
        Log::Info(Format("GameOverDialog::{0}", row->dropInfo->Name));
        if (!row->isShow) continue;
        // The index counts listed rows, not loot rows, so a row that is not shown leaves no gap
        // among the cells.
        listed.push_back(CellAt(Count(listed)));
        Fill(listed.back(), *row->dropInfo, row->num);
    }
    // Cells are kept between showings, so those beyond this list must be hidden or they would show
    // old loot.
    for (int i = Count(listed); i < Count(propItemsMaps); ++i) propItemsMaps.at(i)->Object()->SetActive(false);
    Sort(listed);
    Object()->At("BackGround/Down/Empty")->SetActive(listed.empty());
}

// Adds at most one cell per call, so index may not exceed the number of cells made; a larger one
// makes at() throw.
Ref<PropItem_New> GameOverDialog::CellAt(int index) {
    if (index == Count(propItemsMaps)) propItemsMaps.push_back(Instantiate(propItem, propItem->Object()->Parent()));
    return propItemsMaps.at(index);
}

void GameOverDialog::PlayComplete() { _backBtn->Object()->SetActive(true); }

void GameOverDialog::OnBtnClick(Ref<Button> button) {
    PlayClick();
    // A click that comes when the window is no longer there must not clear the run or change the
    // scene again.
    if (button != _backBtn || !UIManager::GetUI<GameOverWindow>()) return;
    UIManager::CloseUIWindow<GameOverWindow>();
    if (GameManager::Instance()) {
        UIManager::CloseUIWindow<GameProgressUIWindow>();
        GameChapterManager::Instance().Clear();
    } else {
        // In the lobby no level is running, so only the loot bag is emptied.
        Loot().Clear();
    }
    // A settlement opened in the lobby is already in the main scene and needs no loading.
    if (Scenes::ActiveName() != "MainScene") LoadingManager::Instance().ChangeScene(SceneType::MainScene, true, false);
}

void GameOverDialog::AfterHide() {
    SaveDataManager::FocusSave();
    GameSettingsMangaer::Instance().SetPause(false);
}

}  // namespace game
