#pragma once

#include "foundation/types/token_type.h"
#include "ui/windows/window_shell.h"

namespace engine {
class Button;
class SizeFitter;
class Text;
}  // namespace engine

namespace game {

class AwardInfo;
class PropItem_New;

/// Lays out the rewards that wait in `ItemManager`, which owns the cells. It grants nothing itself.
class AwardDialog : public Component {
public:
    /// The effect that plays when a currency is shown.
    struct AwardEffectInfo {
        TokenType tokenType = TokenType::Gold;
        std::string effect;
    };

    void Show();
    /// Forgets the rewards.
    void AfterHide();
    void OnBtnClick(Ref<Button> button);

    /// Notes the effect of a currency's icon in `tokenTypes`.
    void GetType(const std::string& icon);
    /// Adds each line to the first that has the same pictures.
    static void VerifySame(std::vector<Shared<AwardInfo>>& infos);

    Action<> callBack;  ///< When the back button is pressed.
    std::vector<AwardEffectInfo> tokenTypes;

private:
    void Awake() override;

    Ref<Button> backBtn;
    Ref<Text> _tipsText;
    Ref<SceneObject> contentTrf;
    Ref<SizeFitter> sizeFitter;
    Ref<PropItem_New> itemPre;
    std::vector<Ref<PropItem_New>> propItems;
};

/// Shows what a grant has just given. Open it without values.
class AwardWindow : public WindowShell {
public:
    AwardWindow() : WindowShell("AwardDialog") {}
    void Describe(Fields& fields) override;

    using WindowShell::OnOpen;
    void OnOpen() override { awardDialog->Show(); }
    void OnClose() override { awardDialog->AfterHide(); }

    Ref<AwardDialog> awardDialog;
};

}  // namespace game
