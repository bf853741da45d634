/*
 * Shows a floating label with a name, a colour and a progress bar over a scene object. Start asks
 * the pool for the label asynchronously, so it can arrive after GetName has set the drop or after
 * the object was switched off. AdoptLabel therefore applies the text, colour and visibility once
 * the label is there, and the other methods leave out the label while it has not come. The name
 * itself lives in the ObjectInfo, which the label is given.
 */
#include "level/drops/object_entity.h"

#include "combat/entity/base_info.h"
#include "equipment/manager/equip_manager.h"
#include "equipment/model/equip_content.h"
#include "equipment/model/equip_infos.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/pools/object_pool.h"
#include "foundation/types/object_type.h"
#include "level/drops/drop_info.h"
#include "screens/battle/bars/object_info_item.h"
#include "screens/battle/bars/overhead.h"

namespace game {

REGISTER_COMPONENT(ObjectEntity);

namespace {

constexpr int kLastPlainNumber = 1000;  ///< A template's name above this is looked up.

Color GradeColor(int grade) {
    switch (grade) {
        case 1: return Color::Hex(0x00FF00);
        case 2: return Color::Hex(0x00B0FF);
        case 3: return Color::Hex(0xF000FF);
        case 4: return Color::Hex(0xFF8400);
        default: return Color::Hex(0xFF0000);
    }
}

// A drop that is neither a jewel nor equipment has no row and gives null.
Shared<EquipTxt> ItemRow(const DropInfo& drop) {
    const EquipManager& equipment = EquipManager::Instance();
    if (drop.Name == DropType::Jewel) return equipment.GetConfigByIndex(drop.strConfigIndex);
    // An item is built just to learn its subclass, which picks the table to look in.
    const Shared<EquipInfos> item = drop.ToEquipData();
    if (!item) return nullptr;
    return equipment.equipContent->DicEquipConfig.At(item->subclassType)
        .At(EquipTxt::IdOf(item->jurisdiction, item->quality));
}

std::string LabelText(const std::string& templateName, const DropInfo& drop) {
    // "Chest" counts as 0 and "1000" is not above the limit, so both stay as they are; "2001"
    // takes the item's name, or text 2001 if the drop has no row.
    const int key = TryParseInt(templateName).value_or(0);
    if (key <= kLastPlainNumber) return templateName;
    const Shared<EquipTxt> row = ItemRow(drop);
    return row ? Localised(row->name) : Localised(key);
}

}  // namespace

void ObjectEntity::Awake() {
    objectInfo = GetComponent<ObjectInfo>();
    // Kept because GetName overwrites the name, and a pooled pickup is named again for its next
    // drop.
    templateName = objectInfo->name;
}

void ObjectEntity::Start() {
    if (objectInfo->name.empty()) return;
    const std::string type = EnumName(ObjectType::ObjectInfo);
    ObjectPool::Instance().AsyncGetObject(type, type, {this, &ObjectEntity::AdoptLabel});
}

void ObjectEntity::OnDestroy() {
    // The canvas outlives the level, and would collect the labels of all its chests.
    if (infoItem) infoItem->Object()->Destroy();
}

void ObjectEntity::GetName(const Shared<DropInfo>& shown) {
    drop = shown;
    objectInfo->name = LabelText(templateName, *drop);
    RefreshLabel();
}

void ObjectEntity::AdoptLabel(Ref<SceneObject> label) {
    overhead::AttachBehind(*label);
    label->SetLocalScale(Vec3(1));
    infoItem = label->GetComponent<ObjectInfoItem>();
    infoItem->baseInfo = objectInfo;
    RefreshLabel();
    ShowLabel(IsActiveAndEnabled());
}

void ObjectEntity::RefreshLabel() {
    if (!infoItem) return;
    infoItem->Show(1.f);
    if (!drop) return;
    infoItem->Show(GradeColor(drop->Grade));
    infoItem->NameOutline(true);
}

void ObjectEntity::ShowLabel(bool isShown) {
    if (infoItem) infoItem->Object()->SetActive(isShown);
}

void ObjectEntity::StartProgress() {
    if (infoItem) infoItem->InitShow();
}

void ObjectEntity::ShowProgress(float fraction) {
    if (infoItem) infoItem->Show(fraction);
}

void ObjectEntity::HideProgress() {
    if (infoItem) infoItem->Hide();
}

}  // namespace game
