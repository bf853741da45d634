/*
 * Builds the hero's model in the first frame and then redresses it whenever equipment or fashion
 * changes. Clothes and body fashions go to the combined model as part indices, while weapons are
 * looked up by name in a table, loaded and attached to the weapon mount. A worn fashion takes
 * precedence over the item's own look. The presence of a PlayerEntity decides the mode: with one,
 * weapons are handed to that entity; without one, this component owns the weapon itself and also
 * listens for previews.
 */
#include "progression/appearance/player_equip_model_show.h"

#include "actors/animation/player_animator.h"
#include "actors/hero/player_entity.h"
#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "equipment/manager/equip_manager.h"
#include "equipment/model/equip_content_save.h"
#include "equipment/model/equip_tools.h"
#include "foundation/assets/res_mgr.h"
#include "foundation/events/event_center.h"
#include "foundation/tables/content_manager.h"
#include "progression/appearance/player_combine_model.h"
#include "progression/appearance/role_idle.h"
#include "progression/fashion/fashion_config.h"
#include "progression/fashion/fashion_manager.h"
#include "progression/previews/model_show_manager.h"

namespace game {

REGISTER_COMPONENT(PlayerEquipModelShow);

namespace {

using Part = PlayerCombineModel::EMComponent;

constexpr const char* kVampireModel = "Tuvrin_JS_07";
constexpr const char* kVampireBats = "FxAssets/DraculaBat/FX_shizhuang_xixuegui_bf";

/// The slots that show on the body, and the part of each.
constexpr std::array<std::pair<AllEquipType, Part>, 3> kClothes{
    {{AllEquipType::Garment, Part::Grament}, {AllEquipType::Pants, Part::Pants}, {AllEquipType::Shoe, Part::Shoe}}};

Shared<EquipInfos> WornItem(AllEquipType slot) {
    const Shared<EquipUseInfo> worn = EquipTools::GetEquipUse(slot);
    return worn ? worn->equipInfos : nullptr;
}

std::optional<ModelInfo> FindWeapon(const TextTable<ModelShowConf>& table, const std::string& name) {
    if (const Shared<ModelShowConf> row = table.ValueOr(name)) return row->modelInfo;
    Log::Error("PlayerEquipModelShow:: 缺少模型信息配置:" + name);
    return std::nullopt;
}

}  // namespace

void PlayerEquipModelShow::Describe(Fields& fields) {
    fields("isUIShow", isUIShow);
    fields("isAction", isAction);
    fields("isPlayer", isPlayer);
    fields("animatorPlayer", animatorPlayer);
}

void PlayerEquipModelShow::Awake() { playerEntity = GetComponent<PlayerEntity>(); }

void PlayerEquipModelShow::Start() {
    if (!isAction) return;

    // The model has to exist before anything below, since the handlers and ShowWornTiers use
    // playerCombineModel without testing it.
    BuildModel();
    EquipManager& equipment = EquipManager::Instance();
    equipment.changeEquip += {this, &PlayerEquipModelShow::ChangeModel};
    ShowWornTiers();
    EquipTools::ChangeUse(equipment.contentSave->useEquip);

    EventCenter::Addlistener(MyEventType::FashionWearChange, this, &PlayerEquipModelShow::UpdateFashion);
    // A level's hero follows only what is worn; fashion previews are for the other models.
    if (playerEntity) return;
    EventCenter::Addlistener(MyEventType::FashionWearPreview, this, &PlayerEquipModelShow::PreviewFashion);
    EventCenter::Addlistener(MyEventType::FashionWearPreviewReset, this, &PlayerEquipModelShow::ResetPreviewFashion);
}

void PlayerEquipModelShow::OnDestroy() {
    const Ref<EquipManager> equipment = EquipManager::Existing();
    if (equipment) equipment->changeEquip -= {this, &PlayerEquipModelShow::ChangeModel};
}

void PlayerEquipModelShow::BuildModel() {
    const Ref<SceneObject> model = Instantiate(ResMgr::LoadAsset<SceneObject>(PlayerCombineModel::kAddress), Object());
    // A default ModelInfo resets the placement to scale 1 with zero position and rotation.
    ModelInfo().Place(model);
    playerCombineModel = model->GetComponent<PlayerCombineModel>();
    WeaponBase = playerCombineModel->weaponPos;
    PlayerCombineModel::SetObjLayer(model, Object()->Layer());
    const Ref<Animator> animator = playerCombineModel->objSkeleton->GetComponent<Animator>();
    // The controller is set before the animator is handed on, because SetPlayerNewState below
    // plays a state on it right away.
    animator->SetController(animatorPlayer);

    if (isPlayer) {
        model->SetName("Player");
        model->SetAsFirstSibling();
        playerEntity->playerAnimator->animator = animator;
        playerEntity->weaponTrf = WeaponBase;
        playerEntity->playerObj = model;
        return;
    }
    // A RoleIdle on this object is preferred; otherwise one found in the scene takes over the
    // animator.
    const Ref<RoleIdle> own = GetComponent<RoleIdle>();
    if (const Ref<RoleIdle> idle = own ? own : Scenes::FindComponent<RoleIdle>()) {
        idle->animator = animator;
        idle->SetPlayerNewState();
    }
}

// What is worn

void PlayerEquipModelShow::ChangeModel(Shared<EquipInfos> equipData) {
    if (equipData->equipType == AllEquipType::Weapon) ShowWeapon(equipData);
    // With a body fashion worn, the clothes must not be touched: showing a single part would hide
    // the fashion.
    if (ShowWornBody()) return;
    for (const auto& [slot, part] : kClothes) {
        if (slot == equipData->equipType) playerCombineModel->UpdateModel(part, equipData->jurisdiction);
    }
}

void PlayerEquipModelShow::UpdateFashion() {
    if (!FashionManager::Instance().IsShowFashion()) return;
    // ShowWeapon reads the item directly, so a preview needs a weapon in the slot here. In a level
    // only the body is updated by this event.
    if (!playerEntity) ShowWeapon(WornItem(AllEquipType::Weapon));
    if (!ShowWornBody()) ClearFashionBody();
}

void PlayerEquipModelShow::ShowWornTiers() {
    for (const auto& [slot, part] : kClothes) {
        const Shared<EquipInfos> item = WornItem(slot);
        // An empty slot falls back to index 0, which is part file number 1.
        playerCombineModel->UpdateModel(part, item ? item->jurisdiction : 0);
    }
}

bool PlayerEquipModelShow::ShowWornBody() {
    FashionManager& fashions = FashionManager::Instance();
    if (!fashions.IsWearing(FashionType::Body)) return false;
    SetFashionBody(fashions.GetWearingFashionModelName(FashionType::Body));
    return true;
}

void PlayerEquipModelShow::ShowWeapon(const Shared<EquipInfos>& weapon) {
    FashionManager& fashions = FashionManager::Instance();
    const FashionType family = fashions.GetWeaponToFashionType(weapon->subclassType);
    // The weapon's subclass selects its fashion family, so a fashion worn for another family does
    // not affect it.
    if (fashions.IsWearing(family)) {
        SetWeaponModel(fashions.GetWearingFashionModelName(family));
    } else {
        CreateWeapon(weapon);
    }
}

// Previews

void PlayerEquipModelShow::PreviewFashion(Shared<FashionConfig> config) {
    if (config->type == FashionType::Body) {
        SetFashionBody(config->modePath);
    } else {
        SetWeaponModel(config->modePath);
    }
    isOnPreview = true;
}

void PlayerEquipModelShow::ResetPreviewFashion() {
    // Nothing is done only when no preview is on and fashions are shown. While they are not shown,
    // the model is redressed even without a preview.
    if (!isOnPreview && FashionManager::Instance().IsShowFashion()) return;

    // The clothes return first, then each worn item is replayed through ChangeModel, which
    // restores the weapon and puts a worn body fashion back on top.
    ClearFashionBody();
    for (const Shared<EquipUseInfo>& worn : EquipManager::Instance().contentSave->useEquip) {
        if (worn->equipInfos) ChangeModel(worn->equipInfos);
    }
    isOnPreview = false;
}

// The weapon

void PlayerEquipModelShow::CreateWeapon(Shared<EquipInfos> equipData) {
    // Subclass 3 with jurisdiction 2 looks up the row "3_2".
    SetWeaponModel(Format("{0}_{1}", equipData->subclassType, equipData->jurisdiction));
}

void PlayerEquipModelShow::SetWeaponModel(const std::string& _weaponName) {
    if (_weaponName == weaponName) return;

    // Each request takes a new number, and a finished load attaches its weapon only if that number
    // is still the latest. If request 2 starts while 1 is loading, 1 finds the counter at 2 and is
    // dropped. Counting before the lookup means that a name without a row cancels an earlier load
    // as well.
    const int request = ++weaponRequests;
    if (!playerEntity) {
        // The old preview weapon goes at once, so the mount stays empty until the new one has
        // loaded.
        if (WeaponObject) std::exchange(WeaponObject, nullptr)->Destroy();
        weaponName = _weaponName;
    }
    const auto info = playerEntity ? FindWeapon(ContentManager::Instance().dicGameWeaponModelConf, _weaponName)
                                   : GetModelInfo(_weaponName);
    if (!info) return;

    // The placement is captured by value because the callback may run after this function has
    // returned.
    const auto loaded = [this, request, info](Ref<SceneObject> original) {
        if (original && request == weaponRequests) AttachWeapon(original, *info);
    };
    ResMgr::LoadAssetSync<SceneObject>(info->modelAssetPath, {this, loaded});
}

void PlayerEquipModelShow::AttachWeapon(Ref<SceneObject> original, const ModelInfo& info) {
    const Ref<SceneObject> weapon = Instantiate(original, WeaponBase);
    // The entity takes charge of the weapon and its placement; WeaponObject stays for previews.
    if (playerEntity) return playerEntity->ChangeWeapon(weapon, info);

    WeaponObject = weapon;
    if (isUIShow) weapon->SetLayerRecursively(ModelShowManager::kLayer);
    info.Place(weapon);
}

std::optional<ModelInfo> PlayerEquipModelShow::GetModelInfo(const std::string& name) {
    return FindWeapon(ContentManager::Instance().dicWeaponModelConf, name);
}

// The body fashion

void PlayerEquipModelShow::SetFashionBody(const std::string& modelName) {
    SetDraculaBat(modelName == kVampireModel);
    for (const Shared<FashionConfig>& fashion : FashionManager::Instance().GetFashionConfigs(FashionType::Body)) {
        // The sort value counts from 1 and part indices from 0: sort 3 becomes index 2, which
        // loads fashion file 3. A name that matches no fashion leaves the body as it is.
        if (fashion->modePath == modelName) return playerCombineModel->UpdateModel(Part::Fashion, fashion->sort - 1);
    }
}

void PlayerEquipModelShow::ClearFashionBody() {
    // Showing any of the clothes also hides the fashion body, so it needs no call of its own.
    ShowWornTiers();
    SetDraculaBat(false);
}

void PlayerEquipModelShow::SetDraculaBat(bool bWear) {
    if (playerEntity) return;

    // The reference points into the map, so assigning to it below caches the bats. They are
    // created on first wear and afterwards only switched on and off.
    Ref<SceneObject>& bats = dicCPObjects[kVampireBats];
    if (bWear && !bats) {
        bats = Instantiate(ResMgr::LoadAsset<SceneObject>(kVampireBats), Object());
        bats->SetLocalPosition({});
        bats->SetLayerRecursively(Object()->Layer());
    }
    if (bats) bats->SetActive(bWear);
}

}  // namespace game
