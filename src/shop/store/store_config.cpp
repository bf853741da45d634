/*
 * Turns rows of the two store tables into typed records, and finds a row from what it sells. Each
 * finder adds its level, slot or pack to a base id, so callers need not know the numbering.
 */
#include "shop/store/store_config.h"

#include "foundation/tables/content_help.h"

namespace game {

REGISTER_ROW(StoreConfig);
REGISTER_ROW(StoreDynamicConfig);

using ContentHelp::FindDicStoreConfig;

Shared<StoreConfig> StoreConfig::OrdinaryChest() { return FindDicStoreConfig(1001); }
Shared<StoreConfig> StoreConfig::AdvancedChest(int boxLevel) { return FindDicStoreConfig(1100 + boxLevel); }
Shared<StoreConfig> StoreConfig::DiamondPack(int slot) { return FindDicStoreConfig(2001 + slot); }
Shared<StoreConfig> StoreConfig::LevelGift(int grade) { return FindDicStoreConfig(3000 + grade); }
// Packs 0 to 2 are rows 4001 to 4003. An index of 3 would already land on the first row of
// `FashionOffer`.
Shared<StoreConfig> StoreConfig::FashionPack(int pack) { return FindDicStoreConfig(4001 + pack); }
Shared<StoreConfig> StoreConfig::FashionOffer(int pack) { return FindDicStoreConfig(4004 + pack); }

void StoreConfig::FormatTxtData(const RowData& row) {
    BaseContent::FormatTxtData(row);
    describe = row.Text(1);
    prop = row.Texts(2, '/');
    odds = row.Ints(3, '/');
    quality = row.Ints(4, '/');
    // The kinds are split at underscores, unlike the other lists.
    for (const int kind : row.Ints(5, '_')) itemType.push_back(static_cast<ItemType>(kind));
    productId = row.Text(6);
}

std::vector<StoreConfig::Item> StoreConfig::Items() const {
    std::vector<Item> items;
    // `prop` sets the length, and `at` throws if a name lacks its kind or amount.
    for (int i = 0; i < Count(prop); ++i) items.push_back({itemType.at(i), prop.at(i), odds.at(i)});
    return items;
}

void StoreDynamicConfig::FormatTxtData(const RowData& row) {
    BaseContent::FormatTxtData(row);
    describe = row.Text(1);
    name = row.Text(2);
    type = static_cast<ItemType>(row.Int(3));
    num = row.Int(4);
    price = row.Int(5);
    coinType = row.Int(6);
    odds = row.Int(7);
}

}  // namespace game
