#pragma once

#include <string>
#include <vector>

#include "foundation/prelude.h"

namespace game {

/// One band of a random attribute's roll: its weight and the range of its percentage.
struct RangeInfo {
    void Describe(Fields& fields);

    int odds = 0;
    float minPercent = 0;
    float maxPercent = 0;
};

/// How far a rolled value may stray from its row. No rule uses it.
class EquipRandomRangeAeest : public Asset {
public:
    void Describe(Fields& fields) override;

    std::vector<RangeInfo> ranges;
};

/// The item table of one subclass.
struct TextAssetInfo {
    void Describe(Fields& fields);

    std::string key;
    Shared<TextAsset> textAsset;
};

/// Lists the equipment's tables.
class EquipAsset : public Asset {
public:
    static constexpr const char* kAddress = "Config/EquipConfigs/Asset/EquipAsset";

    void Describe(Fields& fields) override;

    Shared<TextAsset> dataItemText;  ///< The attribute entries.
    Shared<EquipRandomRangeAeest> equipRandomRangeAeest;
    std::vector<TextAssetInfo> textAssetInfos;
};

}  // namespace game
