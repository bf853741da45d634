#pragma once

#include "foundation/prelude.h"
#include "foundation/types/drop_type.h"

namespace game {

class EquipInfos;

/// One entry of a drop table. The table, the pickups and the loot bag share the same instance.
class DropInfo {
public:
    DropInfo() = default;
    explicit DropInfo(DropType name, int grade = 1, int jurisdiction = 1)
        : Name(name), Grade(grade), Jurisdiction(jurisdiction) {}

    void Describe(Fields& fields);

    /// Gear, a weapon or a jewel.
    bool IsEquipment() const;
    bool IsWeapon() const;
    /// A new item of that kind, quality and tier; nothing for what is no equipment.
    Shared<EquipInfos> ToEquipData() const;

    Ref<SceneObject> Object;  ///< The pickup that was last spawned for it.
    DropType Name = DropType::Default;
    int Grade = 1;               ///< The quality.
    int Jurisdiction = 1;        ///< The tier.
    int Odds = 0;                ///< Its weight in a draw.
    bool Must = false;           ///< It drops at every roll, besides the draws.
    std::string strConfigIndex;  ///< A jewel's index.
};

using DropList = std::vector<Shared<DropInfo>>;

/// One choice of how many entries to draw.
struct DropNumber {
    int dropNumber = 0;
    int odds = 0;
};

/// A drop table. Its copies share the lists, and any list may be absent.
struct LevelPropDrop {
    /// The fashion show's, from which nothing drops.
    static LevelPropDrop Empty();

    Shared<DropList> dropInfos;
    Shared<std::vector<DropNumber>> dropNumbers;
    // Three lists, each drawn from a fixed number of times
    Shared<DropList> mustDropInfos;
    int dropNumber = 0;
    Shared<DropList> mustDropInfos1;
    int dropNumber1 = 0;
    Shared<DropList> mustDropInfos2;
    int dropNumber2 = 0;
    std::string strConfigIndex;
};

namespace ChpaterDropEquip {

/// What a chapter can drop.
struct ChpaterDrop {
    Shared<DropList> dropInfos;
};

}  // namespace ChpaterDropEquip

}  // namespace game
