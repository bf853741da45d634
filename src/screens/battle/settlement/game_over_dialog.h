#pragma once

#include "foundation/prelude.h"
#include "screens/widgets_fwd.h"

namespace game {

class PropItem_New;

/// Grants a run's loot, and lists it beside the level reached and the account's experience.
class GameOverDialog : public Component {
public:
    /// What a bonus of `percent` adds to that much gold.
    static int GoldBonus(float percent, int gold);

    void AfterShow();
    void AfterHide();
    /// Credits the whole loot bag.
    void GetAward();
    /// Lets the player leave.
    void PlayComplete();
    void OnBtnClick(Ref<Button> button);

private:
    void Awake() override;
    void ShowAccount();
    void ShowLevelReached();
    void ListLoot();
    Ref<PropItem_New> CellAt(int index);

    Ref<Button> _backBtn;
    Ref<Text> _levelTxt;
    Ref<Text> _chapterTxt;
    Ref<Text> _xpLevelTxt;
    Ref<Text> _xpText;
    Ref<Image> _xpLevel;
    std::vector<Ref<PropItem_New>> propItemsMaps;  ///< Every cell made so far.
    Ref<PropItem_New> propItem;                    ///< What they are copied from.
};

}  // namespace game
