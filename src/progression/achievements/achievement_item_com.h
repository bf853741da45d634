#pragma once

#include "progression/achievements/achievement_data.h"
#include "ui/lists/ui_componet.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class PropItem_New;

/// One chain's row in the list of achievements.
class AchievementItemCom : public UIComponet {
public:
    /// Takes a `Shared<AchieventConfig>`.
    void UpdateDataItem(const Any& data) override;
    void ShowAwardItem();
    void OnBtnClick(Ref<Button> button) override;

private:
    void Awake() override;
    void ShowTitle();
    /// The title of a chapter's chain, and whether its difficulty is still locked.
    void ShowChapter(int difficulty);

    Ref<Text> _name;
    Ref<Text> _levelText;
    Ref<Image> _levelImage;  ///< The progress bar, inside its frame.
    Ref<Button> _getBtn;
    Ref<Text> _getText;
    Ref<Button> _notGetBtn;
    Ref<Text> _notGetText;
    Ref<PropItem_New> _baseItem;

    std::vector<Ref<PropItem_New>> accountsItems;
    Shared<AchieventConfig> config;
    Shared<AchievementData::Achievement> achievement;
};

}  // namespace game
