/*
 * Decides which drops are equipment and turns those into item data. One switch maps a drop's kind
 * to a subclass and an equipment type, and the questions about equipment and weapons as well as
 * the conversion all rest on it. Kinds without a case there, such as plain pickups, count as no
 * equipment.
 */
#include "level/drops/drop_info.h"

#include <optional>

#include "equipment/model/equip_infos.h"

namespace game {

namespace {

struct ItemKind {
    const char* subclass;
    AllEquipType type;
};

// A new kind of equipment needs a case here; without one, IsEquipment is false and ToEquipData
// gives null.
std::optional<ItemKind> ItemKindOf(DropType drop) {
    switch (drop) {
        case DropType::EquipGarment: return ItemKind{"Garment", AllEquipType::Garment};
        case DropType::EquipPants: return ItemKind{"Pants", AllEquipType::Pants};
        case DropType::EquipShoe: return ItemKind{"Shoe", AllEquipType::Shoe};
        // Ring, necklace and medal share the type Ornament and differ only by subclass, while
        // watches have a type of their own.
        case DropType::OrnamentsRing: return ItemKind{"Ring", AllEquipType::Ornament};
        case DropType::OrnamentsWatches: return ItemKind{"Watches", AllEquipType::Watches};
        case DropType::OrnamentsNecklace: return ItemKind{"Necklace", AllEquipType::Ornament};
        case DropType::OrnamentsMedal: return ItemKind{"Medal", AllEquipType::Ornament};
        case DropType::Boomerang: return ItemKind{subclass::kBoomerang, AllEquipType::Weapon};
        case DropType::Gun: return ItemKind{subclass::kGun, AllEquipType::Weapon};
        case DropType::LightningGun: return ItemKind{subclass::kLightning, AllEquipType::Weapon};
        case DropType::Jewel: return ItemKind{subclass::kJewel, AllEquipType::Jewel};
        default: return std::nullopt;
    }
}

}  // namespace

void DropInfo::Describe(Fields& fields) {
    fields("Name", Name);
    fields("Grade", Grade);
    fields("Jurisdiction", Jurisdiction);
    fields("Odds", Odds);
    fields("Must", Must);
    fields("strConfigIndex", strConfigIndex);
}

bool DropInfo::IsEquipment() const { return ItemKindOf(Name).has_value(); }

bool DropInfo::IsWeapon() const {
    const auto kind = ItemKindOf(Name);
    return kind && kind->type == AllEquipType::Weapon;
}

Shared<EquipInfos> DropInfo::ToEquipData() const {
    const auto kind = ItemKindOf(Name);
    // Null means that the drop is no equipment, so callers must check for it.
    if (!kind) return nullptr;
    // The item starts with no lines. Only a jewel passes its config index on; other kinds get an
    // empty string, even if the entry has one.
    return MakeShared<EquipInfos>(kind->subclass, kind->type, Grade, Jurisdiction, EquipLines{},
                                  Name == DropType::Jewel ? strConfigIndex : std::string());
}

// The three lists exist but hold nothing, so code that walks them needs no null check.
LevelPropDrop LevelPropDrop::Empty() {
    LevelPropDrop table;
    table.dropInfos = MakeShared<DropList>();
    table.mustDropInfos1 = MakeShared<DropList>();
    table.mustDropInfos2 = MakeShared<DropList>();
    return table;
}

}  // namespace game
