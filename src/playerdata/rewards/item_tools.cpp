/*
 * Grants rewards of each kind and works out how they are shown. AddAward queues the reward for the
 * popup if asked, and hands it to the bag, the equipment manager or the fashion manager;
 * ShowPendingAwards then opens the popup if something waits. The rest translates between an item
 * and its text forms. MakeEquip reads the short name that a grant uses, while EquipToType writes a
 * longer key from which SetEquip later gets the pictures.
 */
#include "playerdata/rewards/item_tools.h"

#include "equipment/manager/equip_manager.h"
#include "equipment/model/equip_tools.h"
#include "foundation/events/event_center.h"
#include "foundation/tables/content_help.h"
#include "playerdata/account/user_data_manager.h"
#include "playerdata/cells/prop_item_new.h"
#include "playerdata/props/prop_info_config.h"
#include "playerdata/rewards/item_manager.h"
#include "playerdata/rewards/item_pictures.h"
#include "progression/fashion/fashion_config.h"
#include "progression/fashion/fashion_manager.h"
#include "progression/seven_days/activity_7_days_config.h"
#include "shop/store/store_dialog.h"
#include "ui/windows/ui_manager.h"

namespace game::ItemTools {

namespace {

// Equipment and jewels also need a tier and its badge, so they become EquipItemInfo, whose
// constructor calls SetEquip.
void Queue(ItemType kind, const std::string& key, int num) {
    const ItemBaseInfo::Setting setting{.itemType = kind, .isShowX = true, .scale = 1};
    if (kind == ItemType::Equip || kind == ItemType::Jewel) {
        ItemManager::Instance().AddItemInfo(MakeShared<EquipItemInfo>(key, num, setting));
    } else {
        ItemManager::Instance().AddItemInfo(MakeShared<ItemBaseInfo>(key, num, setting, true));
    }
}

/// Each piece is built on its own, so that each has its own random lines.
void GrantEquip(const std::string& name, int num, bool isShow) {
    const Shared<EquipInfos> first = MakeEquip(name);
    // The popup gets a single entry with the count `num`, under the key of the first piece.
    if (isShow) Queue(ItemType::Equip, EquipToType(first), num);
    EquipManager& equipment = EquipManager::Instance();
    equipment.SaveOnceAfter([&] {
        // The piece already built for the key is added too: for 3 pieces, MakeEquip runs once
        // above and twice here.
        for (int piece = 0; piece < num; ++piece) equipment.AddEquip(piece == 0 ? first : MakeEquip(name), 1);
    });
}

}  // namespace

// The form of `name` depends on the kind: a prop's code, a name like "Gun_4_2" for equipment, a
// number for a fashion, an index like "A17" for a jewel. Only props use `from`.
void AddAward(ItemType itemsType, const std::string& name, int num, const std::string& from, bool isShow) {
    switch (itemsType) {
        case ItemType::Prop:
            if (isShow) Queue(itemsType, name, num);
            return Props().AddProp(name, num, from);
        case ItemType::Equip: return GrantEquip(name, num, isShow);
        case ItemType::Fashion:
            if (isShow) Queue(itemsType, name, num);
            // A fashion is unlocked once whatever `num` is, and the name must be a number.
            FashionManager::Instance().UnlockFasion(ParseInt(name));
            return EventCenter::Broadcast(MyEventType::Activity7Days, seven_days_task::kFashion, 1, true, false);
        case ItemType::Jewel:
            if (isShow) Queue(itemsType, name, num);
            return EquipManager::Instance().AddEquip(MakeJewel(name), num);
        // An unknown kind is logged, and nothing is granted.
        default: Log::Error("没有这个类型");
    }
}

void ShowPendingAwards() {
    if (ItemManager::Instance().MayShowIsExist()) UIManager::OpenUIWindow("AwardWindow");
}

void SetAwardItemValue(Ref<PropItem_New> PropItem, ItemType itemType, const std::string& name, int num, bool isPacksack,
                       int fxLayer, bool isCanClick, bool isShowX2) {
    PropData data{.itemsType = itemType, .itemName = name, .NumOrLevel = ToText(num), .isCanClick = isCanClick};
    // Equipment and fashions leave this text at its default.
    if (itemType == ItemType::Prop || itemType == ItemType::Jewel) data.levelOrNum_txt = isPacksack ? "0" : "x";
    if (itemType == ItemType::Prop && isShowX2 && (name == JingYan || name == JinBi)) data.isShowX2 = "1";
    if (itemType == ItemType::Jewel) data.equipInfos = MakeJewel(name);
    if (itemType == ItemType::Equip) {
        // For "Gun_4_2" the cell gets the bare name "Gun", but MakeEquip still needs the full
        // name, so it reads `name` and not the shortened field.
        data.itemName = Split(name, '_').at(0);
        data.equipInfos = MakeEquip(name);
    }
    // Layer 0 means that the field keeps its default.
    if (fxLayer != 0) data.fxLayer = ToText(fxLayer);
    PropItem->InitItemData(std::move(data), 0);
}

ItemType DropNameToType(DropType d) {
    using enum DropType;
    // clang-format off
    switch (d) {
        case Default: case Experience:
            // These two give None on purpose and without an error, unlike a value that matches no
            // case and reaches the log below.
            return ItemType::None;
        case HanBao: case Qian: case PiSa: case ShuTiao: case KeLe: case ZuanShi: case JinBi: case BaoShi:
        case UserExperience: case YaoJi1: case YaoJi2: case YaoJi3: case TianFuQiu1: case TianFuQiu2:
        case JueXingShi: case JueXingShiBao:
            return ItemType::Prop;
        case EquipGarment: case EquipPants: case EquipShoe: case OrnamentsRing: case OrnamentsWatches:
        case OrnamentsNecklace: case OrnamentsMedal: case Assault: case Boomerang: case Gun: case LightningGun:
            return ItemType::Equip;
        case Jewel:
            return ItemType::Jewel;
    }
    // clang-format on
    Log::Error(Format("没处理的掉落:{0}", d));
    return ItemType::None;
}

// The grade is part of what identifies a stack, so chests that arrive at different box levels lie
// in separate stacks. RongHeBaoXiang1 needs no line of its own, as it falls through to 1.
int GetPropGrade(const std::string& name) {
    if (name == BaoXiang1) return StoreDialog::GetBoxLevel(1);
    if (name == BaoXiang2) return StoreDialog::GetBoxLevel(2);
    if (name == RongHeBaoXiang2) return 2;
    if (name == RongHeBaoXiang3) return 3;
    return 1;
}

Shared<EquipInfos> MakeEquip(const std::string& name) {
    // "Gun_4_2" gives the subclass Gun, quality 4 and tier 2. With fewer than three pieces, at()
    // throws.
    const std::vector<std::string> pieces = Split(name, '_');
    const int quality = ParseInt(pieces.at(1));
    const int tier = ParseInt(pieces.at(2));
    return EquipTools::ToEquipData(pieces.at(0), quality, tier);
}

Shared<EquipInfos> MakeJewel(const std::string& index) {
    // Only the index tells one jewel from another here; the other arguments are the same for each.
    return MakeShared<EquipInfos>("Jewel", AllEquipType::Jewel, 1, 1, EquipLines(), index);
}

std::string EquipToType(const Shared<EquipInfos>& infos) {
    // EquipKey reads this back by position, so both must change together, and no piece may contain
    // an underscore.
    return Format("Equip_{0}_{1}_{2}_{3}", infos->equipType, infos->subclassType, infos->quality, infos->jurisdiction);
}

EquipKey::EquipKey(const std::string& key) {
    const std::vector<std::string> pieces = Split(key, '_');
    // Piece 0 is the fixed word "Equip" and is skipped.
    kind = pieces.at(1);
    subclass = pieces.at(2);
    quality = ParseInt(pieces.at(3));
    tier = ParseInt(pieces.at(4));
}

std::string GetItemBG_Path(ItemType itemType, const std::string& itemName) {
    if (itemType == ItemType::Prop) return ItemPictures::Frame(UserPropInfo::PropToGrade(itemName));
    // Equipment and jewels get an empty path here, since SetEquip sets their frame.
    if (itemType != ItemType::Fashion) return {};
    FashionManager::Instance().GetConfig(ParseInt(itemName));  // An unknown fashion is reported there.
    return ItemPictures::Frame(kFashionQuality);
}

std::string GetItemIcon_Path(ItemType itemType, const std::string& itemName) {
    switch (itemType) {
        case ItemType::Prop:
            // The name must have a row in the prop table, as the result is used untested.
            return "UIAssets/MainPanel/" + ContentHelp::FindDicPropInfoConfig(itemName)->icon_path + ".png";
        case ItemType::Fashion:
            return "UIAssets/Equips/Fashion/Icon/" +
                   FashionManager::Instance().GetConfig(ParseInt(itemName))->iconName + ".png";
        case ItemType::Jewel: return EquipManager::Instance().GetConfigByIndex(itemName)->strUIIconPath + ".png";
        // Equipment ends up here; its icon is built in SetEquip from the parts of its key.
        default: return {};
    }
}

void SetEquip(EquipItemInfo& infos) {
    // Frame and badge both follow the quality, and the tier is the number on the badge. Quality 4
    // and tier 2 give the frame hero_img_5_4 and the badge hero_img_12_4 with the level 2.
    const auto fill = [&infos](int quality, int tier, std::string icon) {
        infos._bg = ItemPictures::Frame(quality);
        infos._icon = std::move(icon);
        infos._juBgString = ItemPictures::TierBadge(quality);
        infos._juLevel = tier;
    };
    if (infos.setting.itemType == ItemType::Jewel) {
        // For a jewel, `type` is its index, and quality, tier and icon come from its table row.
        const auto row = EquipManager::Instance().GetConfigByIndex(infos.type);
        fill(row->iQuality, row->iJurisdiction, row->strUIIconPath + ".png");
    } else if (infos.setting.itemType == ItemType::Equip) {
        // For equipment, `type` has to be a key in the form that EquipToType writes.
        const EquipKey key(infos.type);
        fill(key.quality, key.tier, ItemPictures::EquipIcon(key.kind, key.subclass, key.tier));
    }
}

}  // namespace game::ItemTools
