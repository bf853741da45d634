/*
 * Tests how texts are found by key and language, filled with values and redrawn when the language
 * changes. The fixture swaps in a four-row table, loads the save and then the language data, so a
 * test starts with texts ready to look up. A lookup that fails gives a visible marker and records
 * a fault, which the tests collect with TakeFaults.
 */
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/widgets/text.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/own_content_fixture.h"
#include "playerdata/save/save_data_manager.h"

namespace game {
namespace {

class Localisation : public OwnContentFixture {
protected:
    Localisation() {
        // The columns after the key are simplified Chinese, traditional Chinese and English. Row 4
        // holds a backslash and an n as two characters, which the lookup turns into a line break.
        UseContent({{LanguageManager::LANGUAGE_PATH,
                     "Key\n1\t龙\t龍\tDragon\n2\t{0}级\t{0}級\tLevel {0}\n3\t-\t-\tLv&&/&&\n4\t-\t-\tone\\ntwo\n"}});
        SaveDataManager::Load();
        language.LoadLanguageData();
    }

    LanguageManager& language = LanguageManager::Instance();
};

TEST_F(Localisation, FollowsTheDeviceUntilThePlayerChooses) {
    const std::pair<SystemLanguage, const char*> cases[] = {
        {SystemLanguage::Chinese, "龙"}, {SystemLanguage::ChineseTraditional, "龍"}, {SystemLanguage::Other, "Dragon"}};
    for (const auto& [system, expected] : cases) {
        Device::SetLanguage(system);
        language.LoadLanguageData();
        EXPECT_EQ(Localised(1), expected);
    }
    // The last round of the loop already left the language at English, so this changes nothing and
    // no choice is stored.
    language.ChangeLanguageType(LanguageType::English);
    EXPECT_FALSE(SaveDataManager::HasKey("LanguageType"));

    language.ChangeLanguageType(LanguageType::Chinese);
    EXPECT_THAT(ReadFile(Preferences::FilePath()).value(), ::testing::HasSubstr("LanguageType"));
    // Instance() is asked again from here, because `language` still refers to the manager from
    // before the clearing. The device still reports Other, so a Chinese text proves that the
    // stored choice wins.
    LanguageManager::ClearToNull();
    LanguageManager::Instance().LoadLanguageData();
    EXPECT_EQ(Localised(1), "龙");
}

TEST_F(Localisation, FillsPlaceholders) {
    EXPECT_EQ(Localised(4), "one\ntwo");
    EXPECT_EQ(Localised("1"), "Dragon");
    // A text that is not a key comes back as it is.
    EXPECT_EQ(Localised("abc"), "abc");
    EXPECT_EQ(Localised(2, 7), "Level 7");
    EXPECT_EQ(language.GetValueToFormat("2", {"x"}), "Level x");
    // Each value takes the next && from the left, so a single value leaves the second mark
    // standing.
    EXPECT_EQ(language.GetValueToFormat(3, {3}), "Lv3/&&");
    // An inserted && is not filled again: 10 goes to the second mark of the row, and 11 finds no
    // place.
    EXPECT_EQ(language.GetValueToFormat(3, {"&&", 10, 11}), "Lv&&/10");
    EXPECT_ANY_THROW(language.GetIntValueToFormat(2, {}));
}

TEST_F(Localisation, AMissingKeyShowsAndIsAFault) {
    EXPECT_EQ(Localised(424242), "K:424242");
    EXPECT_EQ(Localised(424242, 1), "####none###");
    EXPECT_EQ(language.GetValueToFormat("abc", {}), "####none###");
    EXPECT_EQ(TakeFaults().size(), 3u);
}

TEST_F(Localisation, ABadTableStopsTheLoad) {
    UseContent({{LanguageManager::LANGUAGE_PATH, "Key\n1\ta\tb\tc\n1\ta\tb\tc"}});
    // The header counts as row 1, so the repeated key is in row 3.
    EXPECT_ERROR(language.LoadLanguageData(LanguageType::English), "ConfigTable/Language.txt row 3");
    UseContent({});
    EXPECT_ERROR(language.LoadLanguageData(LanguageType::English), "Language.txt读取失败！检查路径ConfigTable");
    TakeFaults();
}

TEST_F(Localisation, AChangeRedrawsTextsAndSwapsObjects) {
    const Ref<SceneObject> root = Spawn(R"(
components: {LanguageChangeCom: {chinese: ["@Zh"], english: ["@En"]}}
children:
  - {name: Zh}
  - {name: En}
  - {name: Plain, textKey: 1, components: {Text: {}, TextContent: {add: "!"}}}
  - {name: Nested, textKey: 2, components: {Text: {}, TextContent: {add: "1", isLanId: true}}}
  - {name: Gone, textKey: 1, components: {Text: {}}}
)");
    RunFrames();
    EXPECT_EQ(root->At<Text>("Plain")->GetText(), "Dragon!");
    // With isLanId the added "1" is itself a key: its text Dragon fills the {0} of row 2.
    EXPECT_EQ(root->At<Text>("Nested")->GetText(), "Level Dragon");
    EXPECT_FALSE(root->At("Zh")->IsActive());

    // The language change below must cope with a text that has been destroyed since it was first
    // drawn.
    root->At("Gone")->Destroy();
    RunFrames();
    language.ChangeLanguageType(LanguageType::Chinese);
    // No frame runs in between, so the redraw happens inside ChangeLanguageType.
    EXPECT_EQ(root->At<Text>("Nested")->GetText(), "龙级");
    EXPECT_TRUE(root->At("Zh")->IsActive());
    EXPECT_FALSE(root->At("En")->IsActive());
}

}  // namespace
}  // namespace game
