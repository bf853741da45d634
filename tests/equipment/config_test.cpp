/*
 * Tests how equipment tables are read and whether the game's own data holds together. The first
 * tests feed handwritten rows to the reader through Parse. The next walk through the real items
 * and jewels, look their models up with ModelOf, and rely on a missing text or picture being
 * raised as a fault. The last one wears sets of gear and checks the totals.
 */
#include <cmath>

#include "engine/render/texture.h"
#include "equipment/equipment_fixture.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/tables/csv_file_reader.h"

namespace game {
namespace {

using namespace EquipTools;

class EquipConfigTest : public EquipmentFixture {
protected:
    /// Rows are given with commas.
    static IntTable<EquipTxt> Parse(const std::string& rows) {
        // Tabs separate the columns, so a comma inside a cell would split it. The name set below
        // is the one that ABadRowEndsItsTable looks for in the log.
        const auto text = MakeShared<TextAsset>("header\n" + Replace(rows, ",", "\t"));
        text->SetAssetName("Hats");
        return EquipContent::ReadDateTableToDic<EquipTxt>(text);
    }

    /// The name's column in a model table leads to a template.
    static Ref<SceneObject> ModelOf(const std::string& table, const std::string& name) {
        const auto text = Assets::Load<TextAsset>("ConfigTable/ModelConf/" + table + ".txt");
        const DataTable cells = CsvFileReader::ReadAll(text->text);
        for (const auto& row : cells.rows) {
            if (row.at(0) == name) return Assets::LoadTemplate(row.at(2));
        }
        return nullptr;
    }

    // Starts with a comma because the tests put the row's id in front. Backslashes part the items
    // within a cell: 10008\10009 goes with the odds 12.5\0.05.
    const std::string head = R"(,1,2,3,4,0.5,10001,10008\10009,12.5\0.05,1\2,0,0,0,5,0)";
};

TEST_F(EquipConfigTest, LaterColumnsAreOptional) {
    const auto table = Parse("1" + head + "\n2" + head + ",null\n3" + head + R"(,77,Ring\Shoe,10015,6)");
    ASSERT_EQ(table.Size(), 3);
    // Odds become whole numbers at ten times the written value: 12.5 gives 125, and 0.05 is too
    // small and gives 0.
    EXPECT_EQ(table.At(1)->recoin.at(0).odds, 125);
    EXPECT_EQ(table.At(1)->recoin.at(1).odds, 0);
    EXPECT_EQ(table.At(1)->iQuality, -1);
    // The word null stands for an empty tip, and without the columns after it there is no suit.
    EXPECT_EQ(table.At(2)->tips, "");
    EXPECT_FALSE(table.At(2)->suit);
    EXPECT_EQ(table.At(3)->tips, "77");
    EXPECT_THAT(table.At(3)->suit->suit, ElementsAre("Ring", "Shoe"));
    EXPECT_THAT(ValuesOf(table.At(3)->suit->itemInfos), ElementsAre(Pair(10015, 6)));
}

TEST_F(EquipConfigTest, ABadRowEndsItsTable) {
    // In order: a repeated id, an unknown entry, a missing entry, a suit without names and a suit
    // entry without its value. Row 1 survives, and row 3 is not taken in.
    const std::string badRows[] = {"1" + head, "2" + Replace(head, "10009", "10099"), "2" + Replace(head, "10001", ""),
                                   "2" + head + ",null,,10015,6", "2" + head + R"(,null,Ring,10015,)"};
    for (const std::string& bad : badRows) {
        EXPECT_THAT(Parse("1" + head + "\n" + bad + "\n3" + head).Keys(), ElementsAre(1)) << bad;
    }
    EXPECT_TRUE(Logged("配置读取失败:Hats "));
}

TEST_F(EquipConfigTest, EveryItemHasItsTextsPicturesModelsAndEnoughToReroll) {
    for (const char* name : {"Garment", "Pants", "Shoe", "Gun", "Lightning", "Boomerang", "Ring", "Watches"}) {
        for (int i = 0; i < 50; ++i) {
            // For example, i = 7 gives tier 2 and quality 3, so 0 to 49 covers ten tiers of five
            // qualities.
            const int tier = i / 5 + 1, quality = i % 5 + 1;
            const std::string model = Format("{0}_{1}", name, tier);
            SCOPED_TRACE(Format("{0} of quality {1}", model, quality));
            const auto item = ToEquipData(name, quality, tier);
            const bool isWeapon = item->equipType == Kind::Weapon;
            SetRecoin(item);
            // Qualities 1 to 5 have 0, 1, 2, 3 and 3 reroll lines.
            EXPECT_EQ(Count(item->recoinDataItem), std::min(quality - 1, 3));
            EXPECT_EQ(QualityToInfo(item)->AtkSpeed > 0, isWeapon);
            for (const auto& line : EquipTools::EquipDataItem(item, false, true)) {
                EXPECT_GT(line->value, 0);
                Localised(line->dataentryTxt->showName);  // A missing text or picture is a fault.
            }
            Localised(item->name);
            Localised(QualityToInfo(item)->tips);
            GetEquipUIAsset(item);
            // Models go by name and tier, so checking them for one quality is enough.
            if (quality > 1) continue;
            EXPECT_TRUE(ModelOf("ModelShowConf", model));
            if (!isWeapon) continue;
            EXPECT_TRUE(ModelOf("WeaponModelConfig", model));
            EXPECT_TRUE(ModelOf("Game_WeaponModelConfig", model)->Find("Muzzle"));
        }
    }
}

TEST_F(EquipConfigTest, EveryJewelChainClimbsToTierSix) {
    for (int family = 0; family < 6; ++family) {
        int tier = 0;
        // The families start at A1, A6, A11 and so on. Following the links is necessary because A6
        // already begins another family, so six tiers can't be reached by counting ids up. The top
        // jewel has an empty link.
        for (std::string index = Format("A{0}", 5 * family + 1); !index.empty();) {
            const auto jewel = Jewel(index);
            EXPECT_EQ(jewel->jurisdiction, ++tier);
            EXPECT_GT(GetPowerValue(EquipTools::EquipDataItem(jewel, true, false), true, true), 0);
            EXPECT_TRUE(GetEquipUIAsset(jewel).icon);
            EXPECT_TRUE(ModelOf("ModelShowConf", jewel->strModelName()));
            Localised(jewel->name);
            index = jewel->strNextConfigIndex();
        }
        EXPECT_EQ(tier, 6);
    }
}

// The enemies are tuned to these figures.
TEST_F(EquipConfigTest, EachTierIsHalfAgainAsStrong) {
    EXPECT_EQ(Total(attribute::kAtk), 50);
    EXPECT_EQ(Total(attribute::kHp), 500);
    EXPECT_EQ(Total(attribute::kAtkSpeed), 0.5f);
    for (int tier = 1; tier <= 10; ++tier) {
        WearSet(2, tier);
        for (const auto& slot : GetWornSlots()) {
            slot->SetLevel(10 * tier - 5);
            // Reroll lines would blur the figures. The slots are changed directly here, hence the
            // update below before the totals are read.
            slot->equipInfos->recoinDataItem.clear();
        }
        Manager().UseAllInfoUpdate();
        const double growth = std::pow(1.5, tier - 1);
        // Dividing by the growth brings the tiers to one figure: at tier 3 it is 2.25, so 75
        // stands for about 169 attack.
        EXPECT_NEAR(Total(attribute::kAtk) / growth, 75, 2) << tier;
        EXPECT_NEAR(Total(attribute::kHp) / growth, 800, 10) << tier;
    }
}

}  // namespace
}  // namespace game
