#pragma once

#include "engine/widgets/dropdown.h"
#include "equipment/screen/knapsack.h"
#include "ui/windows/window_shell.h"

namespace game {

class PanelTitle;
class PropItem_New;

/// A dropdown whose options after the first are coloured as the qualities.
class ResolveDropdown : public Dropdown {
private:
    void OnItemCreated(Toggle& item, Text& label) override;
    void OnListClosed() override { index = -1; }

    int index = -1;  ///< The last item that was made.
};

/// Turns the equipment that is selected, by tap or by filter, into gems.
class ResolveDialog : public Component {
public:
    static Ref<ResolveDialog> Instance() { return instance; }

    void AfterShow();
    void AfterHide();
    void Hide();
    void OnBtnClick(Ref<Button> btn);

    void ResolveSelectionEquips(const Shared<SelectionEquipInfos>& equip, bool isBool);
    /// Selects exactly what the filters let through, which is nothing while both are off.
    void UpdateCondition();
    void DropDwonOnClick(Ref<Dropdown> /*dropdown*/, int /*index*/) { UpdateCondition(); }
    /// Hiding the filters also turns them off.
    void HideDropdown(bool isShow);
    /// Works out and shows what the selection yields.
    void ResolveAward();
    void OnLanguageChanged();

    Ref<Knapsack> knapsack;
    EquipTools::BagCells allSelection;
    int gem = 0;

private:
    void Awake() override;
    void OnDestroy() override;

    void ShowYield();
    void Resolve();

    static inline Ref<ResolveDialog> instance;
    Ref<Dropdown> quDropdown;  ///< Up to this quality; 0 is off.
    Ref<Dropdown> juDropdown;  ///< Likewise for the tier.
    std::vector<Ref<PropItem_New>> PropItems;
    Ref<Button> closeBtn;
    Ref<Button> resolveBtn;
    Ref<PanelTitle> panelTitle;
};

/// The window of the decomposition page.
class ResolveUIWindow : public WindowShell {
public:
    ResolveUIWindow() : WindowShell(AnimStep::DirectCompletion(), AnimStep::Default()) {}
    void Describe(Fields& fields) override;

    using WindowShell::OnOpen;
    void OnOpen() override { resolveDialog->AfterShow(); }
    void OnClose() override;

private:
    Ref<ResolveDialog> resolveDialog;
};

}  // namespace game
