#pragma once

#include "progression/appearance/model_show_conf.h"

namespace engine {
class AnimatorController;
}

namespace game {

class EquipInfos;
class FashionConfig;
class PlayerCombineModel;
class PlayerEntity;

/// Builds the hero's model, in a level or in a preview, and keeps it dressed in what is worn.
/// In a level's hero it comes before the `PlayerEntity`, whose first frame needs the model.
class PlayerEquipModelShow : public Component {
public:
    void Describe(Fields& fields) override;

    void ChangeModel(Shared<EquipInfos> equipData);
    void UpdateFashion();
    /// Shows a fashion that need not be worn, until the reset.
    void PreviewFashion(Shared<FashionConfig> config);
    void ResetPreviewFashion();

    /// By its row in the weapon tables. Of loads that overlap, only the last is attached.
    void SetWeaponModel(const std::string& _weaponName);
    void CreateWeapon(Shared<EquipInfos> equipData);
    void SetFashionBody(const std::string& modelName);
    void ClearFashionBody();
    /// The bats around a vampire in a preview.
    void SetDraculaBat(bool bWear);
    /// From the table of preview weapons. A missing row is logged.
    static std::optional<ModelInfo> GetModelInfo(const std::string& name);

    bool isUIShow = true;
    bool isAction = true;  ///< It builds the model in its first frame.
    bool isPlayer = false;
    Ref<PlayerCombineModel> playerCombineModel;
    Shared<AnimatorController> animatorPlayer;
    Ref<SceneObject> WeaponBase;
    Ref<SceneObject> WeaponObject;  ///< A preview's weapon.
    std::map<std::string, Ref<SceneObject>> dicCPObjects;
    Ref<PlayerEntity> playerEntity;
    std::string weaponName;  ///< The preview weapon that was last asked for.
    bool isOnPreview = false;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void BuildModel();
    void ShowWornTiers();
    void ShowWeapon(const Shared<EquipInfos>& weapon);
    /// Returns whether a body fashion is worn.
    bool ShowWornBody();
    void AttachWeapon(Ref<SceneObject> original, const ModelInfo& info);

    int weaponRequests = 0;
};

}  // namespace game
