/*
 * Fills the popup that announces a new chapter. The window's OnOpen passes its first argument to
 * the dialog, which writes the name and number from it but picks the picture by
 * `LevelManager::last_chapter`. The widgets come from the fields bound in Describe, and `backBtn`
 * must be filled before Awake uses it.
 */
#include "level/chapters/chapter_unlock_dialog.h"

#include "engine/render/texture.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "foundation/assets/res_mgr.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/util/method_extend.h"
#include "level/loading/level_manager.h"
#include "ui/windows/ui_manager.h"

namespace game {

namespace {

constexpr int kLastPicture = 10;
constexpr int kFallbackPicture = 4;

// A last chapter of 9 shows picture 10; a last chapter of 10 would need picture 11, so it is
// logged and picture 4 stands in.
Shared<Sprite> PictureOfNextChapter() {
    int picture = LevelManager::last_chapter + 1;
    if (picture > kLastPicture) {
        Log::Error("缺少新章节背景图");
        picture = kFallbackPicture;
    }
    return ResMgr::LoadAsset<Sprite>(Format("UIAssets/SceneBG/loading_bg_{0}.jpg", picture));
}

}  // namespace

REGISTER_COMPONENT(ChapterUnlockDialog);
REGISTER_COMPONENT(ChapterUnlockUIWindow);

void ChapterUnlockDialog::Describe(Fields& fields) {
    fields("nameText", nameText);
    fields("numText", numText);
    fields("bgImage", bgImage);
    fields("backBtn", backBtn);
}

void ChapterUnlockDialog::Awake() {
    SetListener(backBtn, [] { UIManager::CloseUIWindow<ChapterUnlockUIWindow>(); });
}

void ChapterUnlockDialog::AfterShow(const UnlockInfo& info) {
    nameText->SetText(Localised(info.nameId));
    numText->SetText(ToText(info.num));
    bgImage->SetSprite(PictureOfNextChapter());
}

void ChapterUnlockUIWindow::Describe(Fields& fields) {
    WindowShell::Describe(fields);
    fields("dialog", dialog);
}

void ChapterUnlockUIWindow::OnOpen(const Args& objs) {
    // Whoever opens the window has to pass an UnlockInfo as argument 0.
    dialog->AfterShow(objs.Get<ChapterUnlockDialog::UnlockInfo>(0));
}

}  // namespace game
