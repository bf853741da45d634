#pragma once

#include "foundation/prelude.h"
#include "screens/widgets_fwd.h"

namespace game {

/// Lists the buffs of the run, and lets the player go on or give up.
class PauseDialog : public Component {
public:
    /// One stack of a buff.
    struct PauseBuffItem {
        explicit PauseBuffItem(SceneObject& row);
        void UpdateUI(const std::string& buffName, bool isShow) const;

        Ref<Image> bg;
        Ref<Image> icon;
        Ref<Text> name;
    };

    void AfterShow();
    void AfterHide() {}
    /// One more row, hidden.
    PauseBuffItem CreateItem();
    void OnBtnClick(Ref<Button> btn);

private:
    void Awake() override;
    void ListBuffs();

    Ref<Text> _buffNumber;  ///< The hero's level in this run.
    Ref<Button> _backBtn;
    Ref<Button> _goOnBtn;
    std::vector<PauseBuffItem> pauseBuffItems;
    Ref<SceneObject> contentTrf;
    Ref<SceneObject> itemObject;
};

}  // namespace game
