#pragma once

#include "equipment/enhance/intensify_knapsack.h"
#include "ui/windows/window_shell.h"

namespace engine {
class VerticalLayout;
}

namespace game {

class EquipItem;
class PanelTitle;

/// The enhance screen's row of worn slots, over the tabs of the chosen one.
class IntensifyDialog : public Component {
public:
    /// Shows the level tab of the slot that is the first value.
    void AfterShow(const Args& objs);
    void AfterHide() { intensifyKnapsack->HidePreview(); }
    void Hide();
    void OnBtnClick(Ref<Button> btn);

    /// Draws the cells, and highlights that of `slot`.
    void UpdateItem(const Shared<EquipUseInfo>& slot);
    /// Highlights `cell`, or with `all` each cell, exactly if it is that of `slot`.
    void EquipItemEffect(const Shared<EquipUseInfo>& slot, Ref<EquipItem> cell, bool all);
    /// Takes the values of `IntensifyUIWindow::kSelectionItem`.
    void OnClickEquip(const Args& objs);

    /// Lights the reroll's red dot if a fine weapon, ring or watch is worn and there are gems for it.
    static void CheckChongZhuRedpoint();
    AllEquipType GetSelectEquip() const;

    Ref<IntensifyKnapsack> intensifyKnapsack;

private:
    void Awake() override;

    std::vector<Ref<EquipItem>> equipItems;
    Ref<Button> closeBtn;
};

/// Levels, stars, rerolls and jewels for what is worn. Its one value is the worn slot to start with.
class IntensifyUIWindow : public WindowShell {
public:
    // The first value of a message, and what follows it.
    static constexpr const char* kSelectionItem = "SelectionItem";  ///< A tab or `kCurrentTab`, and a slot.
    static constexpr const char* kUpgrade = "Upgrade";              ///< The slot that has risen.
    static constexpr int kCurrentTab = 0;

    static bool IsOpen();
    /// Does nothing unless it is open.
    static void Send(const Args& message);

    IntensifyUIWindow() : WindowShell("IntensifyDialog") {}
    void Describe(Fields& fields) override;

    void OnInit() override;
    using WindowShell::OnOpen;
    void OnOpen(const Args& objs) override;
    void OnClose() override;

    Ref<game::IntensifyDialog> IntensifyDialog;
    AllEquipType selectEquip = AllEquipType::Weapon;
    Ref<PanelTitle> panelTitle;
    Ref<VerticalLayout> ItemsVerticalLayoutGroup;
    Ref<SceneObject> objXunZhang;  ///< The star medal.

private:
    void OnMessage(Ref<UIWindowBase> window, const Args& message);
};

}  // namespace game
