/*
 * Runs the chapter picker. Awake finds and wires the widgets, AfterShow loads the current choice
 * from `Ephemeral()`, and a click on a tab or a chapter ends in SelectChapter, which redraws
 * everything from `selectionChpter` and `difficulty`. Those two fields are a working copy that
 * Confirm alone writes back, so closing the window otherwise drops the choice. Chapter items do
 * not call the dialog; they dispatch OnRefresh on their window with the chapter number. Chapters
 * and difficulties count from 1, while the lists count from 0.
 */
#include "level/chapters/chapter_dialog.h"

#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/events/event_center.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/tables/content_manager.h"
#include "foundation/util/method_extend.h"
#include "level/chapters/chapter_texts.h"
#include "level/chapters/level_chapter_item.h"
#include "level/drops/drop_tables.h"
#include "playerdata/account/user_data_manager.h"
#include "playerdata/cells/settle_accounts_item.h"
#include "ui/windows/ui_manager.h"
#include "ui/windows/ui_system_event.h"

namespace game {

namespace {

constexpr const char* kChapterList = "BackGround/Contents/ScrollView";
// The tab row needs at least this many children, each with an "Image" child and a Button.
constexpr int kDifficulties = 3;
constexpr float kCellScale = 0.75f;
constexpr std::array kPreviewedDrops{DropType::EquipGarment,  DropType::EquipPants,       DropType::EquipShoe,
                                     DropType::OrnamentsRing, DropType::OrnamentsWatches, DropType::Boomerang,
                                     DropType::Gun,           DropType::LightningGun};

// Filters a copy of the list, because erasing from the table's own list would lose those drops for
// every later reader. The chapter needs a row in `dicChapterSelectDrop`.
std::vector<Shared<DropInfo>> PossibleDrops(int chapter) {
    const auto row = ContentManager::FindContent(ToText(chapter), ContentManager::Instance().dicChapterSelectDrop);
    DropList drops = *row->levelPropDrops.dropInfos;
    std::erase_if(drops, [](const Shared<DropInfo>& drop) { return !Contains(kPreviewedDrops, drop->Name); });
    return drops;
}

void Close() { UIManager::CloseUIWindow<ChapterUIWindow>(); }

}  // namespace

REGISTER_COMPONENT(ChapterDialog);
REGISTER_COMPONENT(ChapterUIWindow);

void ChapterDialog::Awake() {
    levelChapterItems = Object()->At(kChapterList)->GetComponentsInChildren<LevelChapterItem>(Among::All);
    // SelectChapter pairs items with chapters by index, so chapter 1 has to come first; the
    // hierarchy holds the items the other way round.
    std::reverse(levelChapterItems.begin(), levelChapterItems.end());
    _itemParentTrf = Object()->At("BackGround/Down/Items/Viewport/Content");
    baseItem = _itemParentTrf->At("item");
    // The template itself stays hidden; ShowDrops switches its copies on as needed.
    baseItem->SetActive(false);
    _lockText = Object()->At<Text>("BackGround/Down/lockSelectionBtn/Text");
    _selectionBtn = Object()->At<Button>("BackGround/Down/selectionBtn");
    _lockSelectionBtn = Object()->At<Button>("BackGround/Down/lockSelectionBtn");
    _closeBtn = Object()->At<Button>("BackGround/CloseButton");
    FindTabs();

    SetListener(_selectionBtn, {this, &ChapterDialog::Confirm});
    // The empty action leaves just the click sound on the locked button.
    SetListener(_lockSelectionBtn, [] {});
    SetListener(_closeBtn, Close);
    // Argument 0 is the chapter number that LevelChapterItem::OnClick sends.
    const auto onItemChosen = [this](Ref<UIWindowBase>, const Args& objs) { SelectChapter(objs.Get<int>(0)); };
    UISystemEvent::RegisterEvent(ClassName<ChapterUIWindow>(), UIEvent::OnRefresh, {this, onItemChosen});
}

void ChapterDialog::FindTabs() {
    const Ref<SceneObject> row = Object()->At("BackGround/Contents/DifficultySelection");
    for (int index = 0; index < kDifficulties; ++index) {
        const Ref<SceneObject> tab = row->Child(index);
        allDiffculties.push_back({tab->At("Image"), tab->GetComponent<Button>()});
        // Added directly rather than through SetListener, as SelectChapter already plays the click
        // and it would sound twice. `index` is captured by value, so each tab keeps its own
        // number.
        allDiffculties.back().button->onClick += {this, [this, index] { SelectDifficulty(index + 1); }};
    }
}

void ChapterDialog::AfterShow() {
    // Has to be set before SelectChapter, which draws the items, the buttons and the tabs by it.
    difficulty = Ephemeral().selectionChapterDiff;
    SelectChapter(Ephemeral().selectionChapter.chapterData.chapter);
    ScrollToSelection();
}

void ChapterDialog::SelectDifficulty(int value) {
    difficulty = value;
    SelectChapter(selectionChpter);
}

void ChapterDialog::SelectChapter(int chapter) {
    PlayClick();
    selectionChpter = chapter;
    const std::vector<Chapter>& chapters = Account().chapterDatas();
    // Stops at the shorter list, so surplus items or chapters are left untouched.
    for (int index = 0; index < std::min(Count(levelChapterItems), Count(chapters)); ++index) {
        // Init comes first because Refresh works from the chapter and difficulty that it stores.
        levelChapterItems.at(index)->Init(chapters.at(index), difficulty);
        levelChapterItems.at(index)->Refresh(chapter);
    }
    ShowConfirmButton();
    Guard("ChapterDialog", [this] { ShowDrops(); });
    for (int index = 0; index < Count(allDiffculties); ++index) {
        allDiffculties.at(index).selectedImage->SetActive(index + 1 == difficulty);
    }
}

// Exactly one of the two buttons shows. A chapter above `maxChapter` reads as coming soon, one
// within it as locked. The chapter's entry is fetched in both cases, so `chapterDatas` must hold
// one even for a chapter that is not in play yet.
void ChapterDialog::ShowConfirmButton() {
    const bool isInPlay = selectionChpter <= Account().levelData->maxChapter;
    const bool isOpen = UserDataTools::DiffIsUnlock(Account().chapterDatas().at(selectionChpter - 1), difficulty);
    _selectionBtn->Object()->SetActive(isInPlay && isOpen);
    _lockSelectionBtn->Object()->SetActive(!(isInPlay && isOpen));
    _lockText->SetText(Localised(isInPlay ? text::kChapterLocked : text::kComingSoon));
}

void ChapterDialog::ShowDrops() {
    const std::vector<Shared<DropInfo>> drops = PossibleDrops(selectionChpter);
    // Cells are kept and reused, so new ones are made only when a chapter has more drops than any
    // shown before. With 5 cells and 3 drops, the last two are hidden.
    while (settleAccountsItems.size() < drops.size()) {
        settleAccountsItems.push_back(Instantiate(baseItem, _itemParentTrf)->GetComponent<SettleAccountsItem>());
        settleAccountsItems.back()->Init(_itemParentTrf, kCellScale);
    }
    for (int index = 0; index < Count(settleAccountsItems); ++index) {
        settleAccountsItems.at(index)->Object()->SetActive(index < Count(drops));
        if (index < Count(drops)) settleAccountsItems.at(index)->ChapterShow(drops.at(index));
    }
}

void ChapterDialog::ScrollToSelection() {
    // Maps the first chapter to 0 and the last to 1: chapter 4 of 10 gives 3 / 9, about 0.33. It
    // takes at least two items, as the divisor is their count less one.
    const float share = static_cast<float>(selectionChpter - 1) / static_cast<float>(Count(levelChapterItems) - 1);
    Object()->At<ScrollView>(kChapterList)->SetNormalizedPosition(kVertical, share);
}

void ChapterDialog::Confirm() {
    // Chapter and difficulty are both stored before the broadcast, so a listener that reads
    // `Ephemeral()` finds the new pair.
    Ephemeral().selectionChapter = Account().chapterDatas().at(selectionChpter - 1);
    Ephemeral().selectionChapterDiff = difficulty;
    EventCenter::Broadcast(MyEventType::SelectionChapterChange, Ephemeral().selectionChapter);
    Close();
}

void ChapterUIWindow::OnOpen() {
    WindowShell::OnOpen();
    // AfterShow uses the widgets that ChapterDialog::Awake finds, so Awake must have run by now.
    Object()->GetComponent<ChapterDialog>()->AfterShow();
}

}  // namespace game
