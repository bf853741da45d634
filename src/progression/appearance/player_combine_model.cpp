/*
 * Dresses one skeleton in separately loaded body parts. A request for a kind and index loads the
 * part if it is not in the cache yet, binds its meshes to the skeleton's bones, and then shows it
 * while hiding the others of its kind. Whole-body fashions and single parts exclude each other, so
 * showing either hides the other.
 */
#include "progression/appearance/player_combine_model.h"

#include "engine/animation/animator_controller.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/assets/res_mgr.h"

namespace game {

REGISTER_COMPONENT(PlayerCombineModel);

namespace {

using Kind = PlayerCombineModel::EMComponent;

constexpr const char* kPartFolder = "Models/PlayerModels/Model/";
// These are file numbers, which count from 1: index 5 is garment 6 and brings head 6, while index
// 2 is garment 3 and brings head 1.
constexpr std::array kGarmentsWithOwnHead{6, 9};

std::string PartFile(Kind kind, int number) {
    switch (kind) {
        case Kind::Grament: return Format("Tuvrin_JS_{0}_YiFu.FBX", number);
        case Kind::Pants: return Format("Tuvrin_JS_{0}_KuZi.FBX", number);
        case Kind::Shoe: return Format("Tuvrin_JS_{0}_XieZi.FBX", number);
        case Kind::Tou: return Format("Tuvrin_JS_{0}_Tou.FBX", Contains(kGarmentsWithOwnHead, number) ? number : 1);
        case Kind::Fashion: return Format("Tuvrin_JS_Fashion_{0}.FBX", number);
        case Kind::max: break;
    }
    throw Error("no such kind of part");
}

void CollectTree(Ref<SceneObject> root, std::vector<Ref<SceneObject>>& all) {
    all.push_back(root);
    for (const Ref<SceneObject>& child : root->Children()) CollectTree(child, all);
}

}  // namespace

void PlayerCombineModel::Describe(Fields& fields) {
    fields("objSkeleton", objSkeleton);
    fields("weaponPos", weaponPos);
    fields("runtimeAnimators", runtimeAnimators);
}

void PlayerCombineModel::UpdateModel(EMComponent c, int index) {
    // The bones are gathered before the first part exists. Parts are created under the skeleton,
    // so a later walk would collect them as bones too.
    if (vecBones.empty()) CollectTree(objSkeleton, vecBones);
    if (c == Kind::Grament) UpdateModel(Kind::Tou, index);
    if (!dicHuman[c].contains(index)) CreatePart(c, index);

    if (c == Kind::Fashion) {
        // Index -1 matches no part, so the whole kind is hidden. After a fashion, each of these
        // kinds has to be requested again to reappear.
        for (const Kind kind : {Kind::Grament, Kind::Pants, Kind::Shoe, Kind::Tou}) ShowOnly(kind, kNoPart);
    } else {
        ShowOnly(Kind::Fashion, kNoPart);
    }
    ShowOnly(c, index);
}

void PlayerCombineModel::CreatePart(EMComponent c, int index) {
    const std::string file = PartFile(c, index + 1);
    const Ref<SceneObject> part = Instantiate(ResMgr::LoadAsset<SceneObject>(kPartFolder + file), objSkeleton);
    dicHuman[c][index] = part;
    part->SetName(Replace(part->Name(), ".FBX", ""));
    part->SetActive(true);
    part->SetLocalPosition({});
    part->SetLocalRotation({});
    part->SetLocalScale(Vec3(1));
    SetObjLayer(part, Object()->Layer());
    RebindBone(part);
}

void PlayerCombineModel::ShowOnly(EMComponent c, int index) {
    for (const auto& [itsIndex, part] : dicHuman[c]) part->SetActive(itsIndex == index);
}

void PlayerCombineModel::RebindBone(Ref<SceneObject> skinObj) {
    Log::Info("PlayerCombineModel::" + skinObj->Name());
    // Binding to the common bones lets the one animator on the skeleton move every part together.
    for (const auto& mesh : skinObj->GetComponentsInChildren<MeshRenderer>(Among::All)) mesh->RebindBones(vecBones);
}

}  // namespace game
