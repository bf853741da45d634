/*
 * Exercises the save store from the preferences record it loads to the text it writes back. Plain
 * values and whole objects share one JSON record under a single preferences key, and writing to
 * the store after a failed load throws. Garden is a small persistent object that counts its Init
 * calls, so a test can see that loading ran it.
 */
#include "engine/core/files.h"
#include "engine/platform/preferences.h"
#include "playerdata/save/user_persisten_base.h"
#include "support/engine_fixture.h"

namespace game {
namespace {

using Save = SaveDataManager;
constexpr const char* kRecord = "PlayerSaveData";

struct Garden : UserPersistenBase {
    std::string KEY() const override { return "Garden"; }
    void Describe(Fields& fields) override {
        fields("trees", trees);
        fields("beds", beds);
    }
    void Init() override { ++setUps; }

    // Three marks an untouched field: a record without trees must leave it standing.
    int trees = 3;
    std::vector<int> beds;
    int setUps = 0;
};

class SaveStore : public engine::testing::EngineFixture {
protected:
    static void LoadFrom(std::string record) {
        Preferences::SetString(kRecord, std::move(record));
        Preferences::Flush();
        Save::Load();
    }
};

TEST_F(SaveStore, WritesTextsInOrderOfFirstUseAndOnlyWhenForced) {
    Save::Load();
    EXPECT_EQ(Save::GetInt("Absent", 4), 4);
    // Saving a record with nothing in it must not create the key either, which the HasKey check
    // below covers together with the setters.
    Save::FocusSave();
    Save::SetInt("z", 1);
    Save::SetLong("money", 5'000'000'000);
    Save::SetFloat("paid", 1.f / 3);
    Save::SetBool("seen", true);
    Save::SetString("name", "a\"b");
    // The second write replaces the value but keeps the key's place, so z still comes first in the
    // expected text.
    Save::SetInt("z", -2);
    EXPECT_FALSE(Preferences::HasKey(kRecord));

    Save::FocusSave();
    EXPECT_TRUE(Preferences::IsFlushed());
    EXPECT_EQ(Preferences::GetString(kRecord),
              R"({"z":"-2","money":"5000000000","paid":"0.3333333","seen":"1","name":"a\"b"})");
    Save::Load();
    EXPECT_EQ(Save::GetLong("money"), 5'000'000'000);
    // The text keeps seven digits, so the reloaded float is compared with 0.3333333f, which is not
    // the same float as 1.f / 3.
    EXPECT_EQ(Save::GetFloat("paid"), 0.3333333f);
    EXPECT_EQ(Save::GetString("name"), "a\"b");
}

TEST_F(SaveStore, AKeyHasOneKindAndUnknownKeysSurvive) {
    const std::string record = R"({"Future":"x","Two":"2","UserMoney":"300"})";
    LoadFrom(record);
    // The fallback is for absent keys: a stored 2 reads as false although the fallback is true.
    EXPECT_FALSE(Save::GetBool("Two", true));
    EXPECT_EQ(Save::GetLong("UserMoney"), 300);
    // The key has been read as a long, so an int read throws even though 300 would fit.
    EXPECT_THROW(Save::GetInt("UserMoney"), Error);
    EXPECT_THROW(Save::GetInt("Future"), Error);
    EXPECT_EQ(Save::GetString("Future"), "x");
    EXPECT_EQ(Save::__GetLogDataString(), record);
}

TEST_F(SaveStore, ADamagedRecordStopsTheLoadAndIsNeverReplaced) {
    EXPECT_THROW(LoadFrom(R"({"UserLevel":"1)"), Error);
    const auto file = ReadFile(Preferences::FilePath());
    EXPECT_TRUE(Logged("存档出现问题"));
    EXPECT_FALSE(Save::IsLoaded());
    EXPECT_THROW(Save::SetLong("EixtGameTime", 1), Error);
    EXPECT_THROW(Save::FocusSave(), Error);
    for (const char* record : {"null", "[]", R"({"a":{}})"}) EXPECT_THROW(LoadFrom(record), Error) << record;
    EXPECT_EQ(ReadFile(Preferences::FilePath()), file);
}

TEST_F(SaveStore, ARecordIsSharedButItsTextIsFrozenWhenStored) {
    LoadFrom("");
    Shared<Garden> garden;
    UserPersistenBase::LoadInto(garden);
    // Loading an object that the record lacks does not add it to the record.
    EXPECT_FALSE(Save::HasKey("Garden"));
    garden->beds = {1, 2};
    garden->SetData();
    // SetData wrote the text with trees at 3. This later change reaches the shared object but not
    // the text.
    garden->trees = 9;
    EXPECT_TRUE(Save::GetObject<Garden>("Garden") == garden);
    EXPECT_EQ(Save::__GetLogDataString(), R"({"Garden":"{\"trees\":3,\"beds\":[1,2]}"})");
}

TEST_F(SaveStore, AnOlderRecordKeepsTheInitialValuesOfNewFields) {
    // The text has no trees and has a key that Garden does not describe; the first keeps its
    // initial value and the second is ignored.
    LoadFrom(R"({"Garden":"{\"beds\":[7],\"gone\":1}"})");
    Shared<Garden> garden;
    UserPersistenBase::LoadInto(garden);
    EXPECT_EQ(garden->trees, 3);
    EXPECT_EQ(garden->beds, std::vector{7});
    EXPECT_EQ(garden->setUps, 1);
    EXPECT_TRUE(Save::GetObject<Garden>("Garden") == garden);
}

TEST_F(SaveStore, DeletingAllTakesTheOtherPreferencesToo) {
    Preferences::SetInt("targetFrameRate", 30);
    LoadFrom(R"({"UserLevel":"9"})");
    EXPECT_EQ(Save::GetInt("UserLevel"), 9);
    Save::DeleteAll();
    EXPECT_EQ(Save::GetInt("UserLevel"), 0);
    EXPECT_FALSE(Preferences::HasKey(kRecord) || Preferences::HasKey("targetFrameRate"));
}

}  // namespace
}  // namespace game
