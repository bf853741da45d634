// UNBUILT: the least that the reward path needs to link. Delete this file when the real bodies arrive.

#include "equipment/manager/equip_manager.h"
#include "equipment/model/equip_tools.h"

namespace game {

EquipInfos::EquipInfos(std::string, AllEquipType, int, int, const EquipLines&, const std::string&) {}
void EquipManager::Init() {}
EquipLines EquipManager::GetUseAllInfo() { return {}; }
Shared<EquipTxt> EquipManager::GetConfigByIndex(const std::string&) const { return nullptr; }
void EquipManager::AddEquip(Shared<EquipInfos>, int) {}

namespace EquipTools {
Shared<EquipInfos> ToEquipData(const std::string&, int, int) { return nullptr; }
Shared<EquipUseInfo> GetEquipUseInfosByEquipType(AllEquipType, int) { return nullptr; }
EquipLines GetBaseDataItem(EquipLines&) { return {}; }
Color GetTxtColor(int) { return kWhite; }
EquipUI GetEquipUIAsset(const Shared<EquipInfos>&) { return {}; }
Shared<UIFXHander> GetGradeUIFX(const Shared<EquipInfos>&, int, Ref<SceneObject>, float, const std::string&) {
    return nullptr;
}
Shared<UIFXHander> GetGradeUIFX(int, int, Ref<SceneObject>, float, const std::string&) { return nullptr; }
}  // namespace EquipTools

}  // namespace game
