/*
 * Fills one row of the achievement list and handles its claim button. UpdateDataItem takes a table
 * row, finds the matching progress by id, and derives the title, bar, buttons and prizes from the
 * two. A click hands the progress to AchievementManager, which may move it on to the next tier,
 * then shows the prizes and tells the open window which row replaces the claimed one.
 */
#include "progression/achievements/achievement_item_com.h"

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/localisation/language_manager.h"
#include "playerdata/account/user_data_manager.h"
#include "playerdata/cells/prop_item_new.h"
#include "playerdata/rewards/item_tools.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/achievements/achievent_config.h"
#include "progression/events/event_texts.h"
#include "ui/windows/ui_manager.h"
#include "ui/windows/ui_system_event.h"

namespace game {

REGISTER_COMPONENT(AchievementItemCom);

namespace {

using namespace achievement_chain;

constexpr int kChainsPerFamily = 100;
constexpr int kOutfitPieces = 6;

// The hundreds of a chain number give its family, and for levels the rest is the chapter: 203 is
// chapter 3 of family 2.
constexpr int FamilyOf(int chain) { return chain / kChainsPerFamily; }

int OutfitTitle(int chain) {
    // The last digit alone tells the outfit chains apart, so the caller must have checked the
    // family first.
    if (chain % 10 == kOutfitLevel % 10) return text::kFeatOutfitLevel;
    return chain % 10 == kOutfitTier % 10 ? text::kFeatOutfitTier : text::kFeatOutfitStars;
}

}  // namespace

void AchievementItemCom::Awake() {
    _name = Object()->At<Text>("Text");
    _levelText = Object()->At<Text>("level/Text");
    _levelImage = Object()->At<Image>("level/Image");
    _getBtn = Object()->At<Button>("getBtn");
    _getText = Object()->At<Text>("getBtn/Text");
    _notGetBtn = Object()->At<Button>("notGetBtn");
    _notGetText = Object()->At<Text>("notGetBtn/Text");
    _baseItem = Object()->At<PropItem_New>("Item/PropItem_New");
    // The cell in the layout serves as a template: it stays hidden and ShowAwardItem clones it.
    _baseItem->Object()->SetActive(false);
    for (const Ref<Button>& button : {_getBtn, _notGetBtn}) {
        button->onClick += {this, [this, button] { OnBtnClick(button); }};
    }
}

void AchievementItemCom::UpdateDataItem(const Any& data) {
    config = data.Get<Shared<AchieventConfig>>();
    // The lookup is by exact id and its result is used at once, so `data` must be the row of a
    // tier that the account currently holds.
    achievement = Account().achievementData->GetAchievement(AchievementData::CreateId(config));
    _notGetText->SetText(Localised(achievement->IsGet() ? text::kFeatClaimed : text::kFeatOpen));
    // The frame and the label above are set before ShowTitle, because ShowChapter may hide the one
    // and replace the other for a locked difficulty. Showing the frame here also undoes what an
    // earlier chapter left behind.
    _levelImage->Object()->Parent()->SetActive(true);
    ShowTitle();

    const bool isOutfit = FamilyOf(config->achiecentType) == FamilyOf(kOutfitLevel);
    _levelText->SetText(Format("{0}/{1}", achievement->attainNum, isOutfit ? kOutfitPieces : config->targetNum));
    // Both sides are converted first, as whole numbers would turn 3 of 4 into 0 instead of 0.75.
    _levelImage->SetFillAmount(static_cast<float>(achievement->attainNum) / static_cast<float>(config->targetNum));
    _getText->SetText(Localised(text::kClaim));
    _getBtn->Object()->SetActive(achievement->IsClaimable());
    _notGetBtn->Object()->SetActive(!achievement->IsClaimable());
    ShowAwardItem();
}

void AchievementItemCom::ShowTitle() {
    const int chain = config->achiecentType;
    const auto show = [this](int key) { _name->SetText(Localised(key, config->condition)); };
    if (chain == kHardLevels) return;
    // Families below that of the normal levels are raised to it, so their chains are also titled
    // as chapters of the first difficulty.
    switch (std::max(FamilyOf(chain), FamilyOf(kNormalLevels))) {
        case FamilyOf(kNormalLevels): return ShowChapter(1);
        case FamilyOf(kHardLevels): return ShowChapter(2);
        case FamilyOf(kNightmareLevels): return ShowChapter(3);
        case FamilyOf(kChests): return show(text::kFeatChests);
        case FamilyOf(kAccountLevel): return show(text::kFeatAccountLevel);
        case FamilyOf(kOutfitLevel): return show(OutfitTitle(chain));
        case FamilyOf(kDecompose): return show(text::kFeatDecompose);
        case FamilyOf(kTalents): return show(text::kFeatTalents);
        default: return;
    }
}

void AchievementItemCom::ShowChapter(int difficulty) {
    // Chapters count from 1 and the list from 0, so a chain ending in 03 reads index 2. The
    // remainder must be at least 1.
    const Chapter& chapter = Account().chapterDatas().at(config->achiecentType % kChainsPerFamily - 1);
    _name->SetText(Localised(text::kFeatStage, Localised(chapter.chapterData.levelNameKey), config->condition,
                             UserDataTools::GetString(difficulty)));
    const bool isUnlocked = UserDataTools::DiffIsUnlock(chapter, difficulty);
    // A claimed achievement keeps its claimed label even if the difficulty counts as locked.
    if (!isUnlocked && !achievement->IsGet()) _notGetText->SetText(Localised(text::kLocked));
    _levelImage->Object()->Parent()->SetActive(isUnlocked);
}

void AchievementItemCom::ShowAwardItem() {
    // Cells are kept between updates and only the shortfall is cloned: with one cell and three
    // prizes, two more are made.
    while (Count(accountsItems) < Count(config->awardName)) {
        accountsItems.push_back(Instantiate(_baseItem, _baseItem->Object()->Parent()));
    }
    config->Rewards().Show(accountsItems);
}

void AchievementItemCom::OnBtnClick(Ref<Button> button) {
    if (button != _getBtn) return;
    PlayClick();
    // This may change the id of `achievement` to the next tier, while `config` still holds the row
    // that was claimed.
    AchievementManager::Instance().Get(achievement);
    ItemTools::ShowPendingAwards();
    if (const Ref<UIWindowBase> window = UIManager::GetUI("AchievementWindow")) {
        // Sends the claimed row and the chain's present one, so the window can swap them. After
        // the last tier both are the same row.
        UISystemEvent::Dispatch(window, UIEvent::OnRefresh, {config, Account().achievementData->GetMaxData(config)});
    }
}

}  // namespace game
