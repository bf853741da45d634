#pragma once

#include "foundation/tables/base_content.h"
#include "foundation/types/item_type.h"

namespace game {

/// A chest or a pack of the store.
class StoreConfig : public BaseContent {
public:
    /// An item of a pack, and how many of it.
    struct Item {
        ItemType type;
        std::string name;
        int count;
    };

    // The rows by what they are. Levels and grades count from 1, slots and packs from 0.
    static Shared<StoreConfig> OrdinaryChest();
    static Shared<StoreConfig> AdvancedChest(int boxLevel);
    static Shared<StoreConfig> DiamondPack(int slot);
    static Shared<StoreConfig> LevelGift(int grade);
    static Shared<StoreConfig> FashionPack(int pack);
    /// The cheaper offer of fashion pack 0 or 1.
    static Shared<StoreConfig> FashionOffer(int pack);

    void FormatTxtData(const RowData& row) override;

    /// What a pack holds.
    std::vector<Item> Items() const;

    std::string describe;            ///< A text key.
    std::vector<std::string> prop;   ///< The items' names.
    std::vector<int> odds;           ///< A chest's weights; a pack's amounts.
    std::vector<int> quality;        ///< An advanced chest's quality for each weight; a level gift's hours on offer.
    std::vector<ItemType> itemType;  ///< The items' kinds.
    std::string productId;
};

/// A good that the black market can draw.
class StoreDynamicConfig : public BaseContent {
public:
    void FormatTxtData(const RowData& row) override;

    std::string describe;
    std::string name;  ///< For equipment, its quality.
    ItemType type = ItemType::None;
    int num = 0;
    int price = 0;  ///< In diamonds, whatever `coinType` says.
    int coinType = 0;
    int odds = 0;
};

}  // namespace game
