#pragma once

#include "foundation/update/update_able.h"
#include "playerdata/cells/prop_data.h"
#include "ui/windows/window_shell.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace game {

class PanelTitle;
class UILoopList;

/// The battle pass's page: the level, the season's countdown and a row of rewards for each level.
class WarMakesDialog : public Component, public IUpdateAble {
public:
    static Ref<WarMakesDialog> Instance() { return instance; }
    void Describe(Fields& fields) override;

    void AfterShow();
    void AfterHide();
    /// Claims the free (`WarLeft`) or premium (`WarRight`) reward. The cell has made sure that it is due.
    void GetAward(int level, ShowItemUIType side);

    void LevelChange(int level);
    void WarMakesMpChange(int mp);
    void IUpdate() override;

private:
    void Awake() override;

    void ShowTimeLeft();
    void ClaimAll();
    void OfferPremium();

    static inline Ref<WarMakesDialog> instance;

    Ref<UILoopList> list;
    Ref<PanelTitle> panelTitle;
    Ref<Text> levelText;
    Ref<Text> progressText;
    Ref<Slider> progress;
    Ref<Text> timeText;
    float sinceTick = 0;
};

/// The window around `WarMakesDialog`.
class WarMakesUIWindow : public WindowShell {
public:
    WarMakesUIWindow() : WindowShell("WarMakesDialog") {}
    void Describe(Fields& fields) override;

    using WindowShell::OnOpen;
    void OnOpen() override { dialog->AfterShow(); }
    void OnClose() override;

private:
    void OnClickHelp();

    Ref<WarMakesDialog> dialog;
};

}  // namespace game
