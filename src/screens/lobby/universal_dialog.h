#pragma once

#include "ui/windows/window_shell.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class BaseSubclassType;
class EquipInfos;
class PanelTitle;

/// The numbers of the lobby's pages.
namespace lobby_page {
inline constexpr int kStore = 1;
inline constexpr int kEquipment = 2;
inline constexpr int kHome = 3;
inline constexpr int kTalents = 4;
inline constexpr int kSettings = 5;
}  // namespace lobby_page

/// The lobby's frame: the tabs that switch its pages, and the currency bar above them.
class UniversalDialog : public Component {
public:
    /// One tab.
    class ContentIconItem {
    public:
        ContentIconItem(Ref<SceneObject> tab, int id);

        void OnClick() const;
        void ShowIcon(bool shown) const;
        /// Above 1 it also enlarges the icon and the label. It takes no time.
        void Scale(float value, float time = 0) const;

        Ref<Image> bg;
        Ref<Image> icon;
        Ref<Image> iconHide;
        Ref<Text> txt;
        Ref<Button> btn;
        int id = 0;
        Ref<SceneObject> self;
    };

    /// Nothing outside the lobby.
    static Ref<UniversalDialog> Instance() { return instance; }

    /// Switches to a `lobby_page`. `isStart` marks the first switch; `isJump` also scrolls the store to its end.
    void UpdateShow(int page, bool isStart, bool isJump);
    /// Starts on the home page.
    void AfterShow();
    /// Lights the equipment's red dot if the item beats the one that is worn.
    void GetEquip(Shared<BaseSubclassType> subclass, Shared<EquipInfos> item);
    /// Moves the marker under the tabs one step towards the chosen one.
    void IUpdate();

    std::vector<ContentIconItem> iconItems;
    Ref<PanelTitle> panelTitle;
    int id = 0;  ///< The page that is shown; 0 before the first.

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override { IUpdate(); }

    static inline Ref<UniversalDialog> instance;

    Ref<SceneObject> contentParent;
    Ref<Slider> sliderTrf;
    float startValue = 0;
    float targetValue = 0;
    bool addAndSubtract = false;  ///< The marker is moving to the right.
};

/// A window for the frame's sake, which nothing pauses. The lobby itself does without it.
class UniversalWindow : public WindowShell {
public:
    UniversalWindow() : WindowShell(AnimStep::FrameOnly(), AnimStep::Default(), AnimStep::FrameOnly()) {}

    using WindowShell::OnOpen;
    void OnOpen() override {}
};

}  // namespace game
