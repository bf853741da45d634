#pragma once

#include "equipment/model/equip_infos.h"

namespace game {

/// A read-only view of one subclass's items.
class ISubclass {
public:
    virtual ~ISubclass() = default;
    virtual const std::string& SubclassType() const = 0;
    virtual const EquipList& EquipInfos() const = 0;
};

/// The bag's items of one subclass. Every change saves the record.
class BaseSubclassType : public SharedObject, public ISubclass {
public:
    BaseSubclassType() = default;
    BaseSubclassType(std::string subclassType, AllEquipType allEquipType);

    void Describe(Fields& fields);

    const std::string& SubclassType() const override { return subclassType; }
    const EquipList& EquipInfos() const override { return equipInfos; }

    /// Stores and returns a copy at level 1 and star 0, with the next id if it has none. Broadcasts `GetEquip`.
    Shared<game::EquipInfos> AddEquipInfo(Shared<game::EquipInfos> info);
    /// Without `isAll`, only one of a stack.
    void RemoveEquipInfo(Shared<game::EquipInfos> info, bool isAll);
    /// Stores a copy in place of any item with the same id.
    Shared<game::EquipInfos> UpLevel(Shared<game::EquipInfos> info);

    AllEquipType allEquipType = {};
    int idMark = 0;  ///< The last id given out.
    std::string subclassType;
    EquipList equipInfos;
};

/// The bag's items of one kind.
class EquipTypeInfo {
public:
    void Describe(Fields& fields);

    // Both make the group if it is missing.
    Shared<BaseSubclassType> GetBaseSubclass(const std::string& SubclassType, AllEquipType allEquipType);
    Shared<BaseSubclassType> AddBaseSubclass(const std::string& t, AllEquipType allEquipType);

    AllEquipType equipType = {};
    std::vector<Shared<BaseSubclassType>> baseSubclass;
};

/// The saved equipment. An item is in the bag or worn, never both.
class EquipContentSave {
public:
    void Describe(Fields& fields);

    std::vector<Shared<EquipTypeInfo>> equipTypeInfos;  ///< The bag.
    WornList useEquip;                                  ///< Slots and sockets, in the order they were first filled.
};

}  // namespace game
