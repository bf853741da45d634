#pragma once

#include "ui/windows/window_shell.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

/// Presents the chapter that has just been unlocked.
class ChapterUnlockDialog : public Component {
public:
    /// A line of what a new chapter unlocks: its name and how many.
    struct UnlockInfo {
        int nameId = 0;  ///< The text key of its name.
        int num = 0;
    };

    void Describe(Fields& fields) override;

    void AfterShow(const UnlockInfo& info);

private:
    void Awake() override;

    Ref<Text> nameText;
    Ref<Text> numText;
    Ref<Image> bgImage;
    Ref<Button> backBtn;
};

/// The popup around that dialog. It takes one `UnlockInfo`.
class ChapterUnlockUIWindow : public WindowShell {
public:
    ChapterUnlockUIWindow() : WindowShell("ChapterUnlockDialog") {}

    void Describe(Fields& fields) override;
    void OnOpen(const Args& objs) override;

private:
    Ref<ChapterUnlockDialog> dialog;
};

}  // namespace game
