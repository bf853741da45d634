/*
 * Checks JSON writing and reading through JsonTools, then round trips through the JSON, XML and
 * binary forms of SerializationUtil. Pet names its fields in Describe, which serves writers and
 * readers alike. It has no equality operator, so copies are compared by their JSON text. Stone
 * describes no fields and serves as the wrong type to read into.
 */
#include <gtest/gtest.h>

#include "foundation/json/json_tools.h"
#include "foundation/json/serialization_util.h"

namespace game {
namespace {

struct Pet {
    void Describe(Fields& fields) {
        fields("name", name);
        fields("note", note);
        fields("tricks", tricks);
        fields("mate", mate);
    }

    std::string name;
    std::optional<std::string> note;
    std::vector<float> tricks;
    Shared<Pet> mate;
};

struct Stone {
    void Describe(Fields&) {}
};

TEST(JsonTools, WritesCompactlyWithoutNullsOrLoops) {
    const Shared<Pet> first = MakeShared<Pet>(Pet{.name = "a", .tricks = {0.1f}});
    // The pets now point at each other. The inner mate is an object still being written, so it is
    // dropped where following it would never end.
    first->mate = MakeShared<Pet>(Pet{.name = "b", .mate = first});
    EXPECT_EQ(JsonTools::ToJson(first), R"({"name":"a","tricks":[0.1],"mate":{"name":"b","tricks":[]}})");

    first->mate = nullptr;
    // Repetition without a loop is no reason to drop anything: both entries are written in full.
    EXPECT_EQ(JsonTools::ToJson(std::vector{first, first}),
              R"([{"name":"a","tricks":[0.1]},{"name":"a","tricks":[0.1]}])");
    EXPECT_EQ(JsonTools::ToJson(Shared<Pet>()), std::nullopt);
    EXPECT_EQ(JsonTools::ToJson(Vec3(1.5f, 2.5f, 3.5f)), R"({"x":1.5,"y":2.5,"z":3.5})");
}

TEST(JsonTools, ReadsRecords) {
    EXPECT_EQ(JsonTools::FromJson<Pet>(R"({"name":"a","unknown":1})").name, "a");
    EXPECT_EQ(JsonTools::FromJson(R"({"note":"n"})", JsonTools::kType<Pet>).Get<Pet>().note, "n");
    EXPECT_ANY_THROW(JsonTools::FromJson<Pet>("{"));
}

TEST(SerializationUtil, EachReaderRestoresWhatItsWriterWrote) {
    using namespace SerializationUtil;
    // Markup characters, an entity, braces and non-ASCII text test the escaping, and the empty but
    // present note must not come back as null.
    const Shared<Pet> pet = MakeShared<Pet>(Pet{"<\"猫\" &lt; {0}>", "", {0.1f, -2}, MakeShared<Pet>()});
    for (const Shared<Pet>& copy : {SerializationUtil::FromJson<Pet>(SerializationUtil::ToJson(pet)),
                                    FromXml<Pet>(ToXml(pet)), FromBinary<Pet>(ToBinary(pet))}) {
        EXPECT_EQ(JsonTools::ToJson(copy), JsonTools::ToJson(pet));
    }
    EXPECT_FALSE(FromXml<Pet>(ToXml(Shared<Stone>())));
    EXPECT_FALSE(FromBinary<Pet>(ToBinary(Shared<Pet>())));
    EXPECT_ANY_THROW(FromXml<Stone>(ToXml(pet)));
    EXPECT_ANY_THROW(FromBinary<Stone>(ToBinary(pet)));
    EXPECT_ANY_THROW(FromXml<Pet>(ToXml(pet).substr(0, 90)));
    EXPECT_ANY_THROW(FromBinary<Pet>(ToBinary(pet).substr(0, 9)));
}

}  // namespace
}  // namespace game
