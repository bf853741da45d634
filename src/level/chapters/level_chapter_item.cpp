/*
 * Draws one chapter's entry in the picker. Init stores the chapter and difficulty and writes the
 * texts; Refresh then uses them to show either the open or the locked look and to set the
 * selection mark. A click marks the item at once and dispatches OnRefresh on the enclosing window,
 * whose dialog refreshes the items and so clears the earlier mark.
 */
#include "level/chapters/level_chapter_item.h"

#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "foundation/localisation/language_manager.h"
#include "level/chapters/chapter_texts.h"
#include "playerdata/account/user_data_manager.h"
#include "ui/windows/ui_system_event.h"

namespace game {

REGISTER_COMPONENT(LevelChapterItem);

void LevelChapterItem::Awake() {
    _pass = Object()->At("pass");
    _lock = Object()->At("lock");
    _selection = Object()->At("selection");
    // Selecting plays the click.
    _pass->GetComponent<Button>()->onClick += {this, &LevelChapterItem::OnClick};
    // The locked look takes clicks too, so a closed chapter can still be selected and viewed.
    _lock->GetComponent<Button>()->onClick += {this, &LevelChapterItem::OnClick};
}

void LevelChapterItem::Init(const Chapter& chapter, int difficulty) {
    chapterInfo = chapter;
    diff = difficulty;
    const ChapterData& data = chapter.chapterData;
    // Written to both looks, so Refresh can switch between them without touching the text.
    for (const char* path : {"pass/level", "lock/level", "selection/chapterIcon/Text"}) {
        Object()->At<Text>(path)->SetText(ToText(data.chapter));
    }
    // Without saved data nothing counts as passed: a chapter of 20 levels shows "0/20".
    const int passed = chapter.chapterDataSava ? EphemeralData::GetPassMaxLevel(chapter.chapterDataSava, diff) : 0;
    _selection->At<Text>("level")->SetText(Format("{0}/{1}", passed, data.maxLevel));
    _selection->At<Text>("name")->SetText(IsInPlay()
                                              ? Localised(data.levelNameKey) + " · " + UserDataTools::GetString(diff)
                                              : Localised(text::kComingSoon));
}

void LevelChapterItem::Refresh(int selectedChapter) {
    // A chapter that is not in play stays locked whatever its unlock state.
    const bool isOpen = IsInPlay() && UserDataTools::DiffIsUnlock(chapterInfo, diff);
    _pass->SetActive(isOpen);
    _lock->SetActive(!isOpen);
    SetSelected(chapterInfo.chapterData.chapter == selectedChapter);
}

void LevelChapterItem::OnClick() {
    SetSelected(true);
    const Ref<UIWindowBase> window = Object()->GetComponentInParent<UIWindowBase>();
    UISystemEvent::Dispatch(window, UIEvent::OnRefresh, {chapterInfo.chapterData.chapter});
}

void LevelChapterItem::SetSelected(bool value) {
    isSelection = value;
    _selection->SetActive(value);
}

bool LevelChapterItem::IsInPlay() const { return chapterInfo.chapterData.chapter <= Account().levelData->maxChapter; }

}  // namespace game
