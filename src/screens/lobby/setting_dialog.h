#pragma once

#include "foundation/prelude.h"

namespace engine {
class Button;
}

namespace game {

class GroupRecord;

/// The lobby's settings page. It keeps no state: every switch is read back from the settings.
class SettingDialog : public Component {
public:
    void OnBtnClick(Ref<Button> button);
    void AfterShow();

private:
    void Start() override;
    Ref<Button> Bind(const std::string& name);

    Ref<Button> musicBtn;
    Ref<Button> soundBtn;
    Ref<Button> vibrationBtn;
    Ref<Button> fashionBtn;  ///< Only shows its setting.
    Ref<Button> qualityBtn;
    Ref<Button> languageBtn;

    Ref<GroupRecord> music;
    Ref<GroupRecord> sound;
    Ref<GroupRecord> vibration;
    Ref<GroupRecord> fashion;
    Ref<GroupRecord> quality;
};

/// Hides decorations if the quality is low when its scene is built.
class LowQuility : public Component {
public:
    void Describe(Fields& fields) override { fields("objDisable", objDisable); }

private:
    void Start() override;

    std::vector<Ref<SceneObject>> objDisable;
};

}  // namespace game
