#pragma once

#include "foundation/prelude.h"

namespace game {

class DropInfo;
class ObjectInfo;
class ObjectInfoItem;

/// Keeps the label over a pickup or a chest. An object whose `ObjectInfo` has no name gets none.
class ObjectEntity : public Component {
public:
    /// Names and colours the label for that drop.
    void GetName(const Shared<DropInfo>& drop);

    // The label's progress bar. Without a label these do nothing.
    void StartProgress();
    void ShowProgress(float fraction);
    void HideProgress();

    Ref<ObjectInfo> objectInfo;
    Ref<ObjectInfoItem> infoItem;
    Shared<DropInfo> drop;

private:
    void Awake() override;
    void Start() override;
    void OnEnable() override { ShowLabel(true); }
    void OnDisable() override { ShowLabel(false); }
    void OnDestroy() override;

    void AdoptLabel(Ref<SceneObject> label);
    void RefreshLabel();
    void ShowLabel(bool isShown);

    std::string templateName;  ///< The name before any drop replaced it.
};

}  // namespace game
