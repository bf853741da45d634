#pragma once

#include "ui/windows/window_shell.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class LevelChapterItem;
class SettleAccountsItem;

/// Lets the player choose a chapter and a difficulty, and shows what can drop there. The lobby learns of the choice
/// only when it is confirmed.
class ChapterDialog : public Component {
public:
    /// Shows the lobby's selection.
    void AfterShow();

    int selectionChpter = 1;
    int difficulty = 1;  ///< From 1.

private:
    /// A difficulty's tab.
    struct Diffculty {
        Ref<SceneObject> selectedImage;  ///< Covers the tab's own picture.
        Ref<Button> button;
    };

    void Awake() override;
    void FindTabs();

    void SelectChapter(int chapter);
    void SelectDifficulty(int value);
    void ShowConfirmButton();
    void ShowDrops();
    void ScrollToSelection();
    void Confirm();

    std::vector<Ref<LevelChapterItem>> levelChapterItems;
    std::vector<Ref<SettleAccountsItem>> settleAccountsItems;
    std::vector<Diffculty> allDiffculties;
    Ref<SceneObject> _itemParentTrf;
    Ref<SceneObject> baseItem;  ///< Each drop cell is a copy of it.
    Ref<Text> _lockText;
    Ref<Button> _selectionBtn;
    Ref<Button> _lockSelectionBtn;
    Ref<Button> _closeBtn;
};

/// The window around that dialog.
class ChapterUIWindow : public WindowShell {
public:
    ChapterUIWindow() : WindowShell("ChapterDialog") {}

    void OnOpen() override;
};

}  // namespace game
