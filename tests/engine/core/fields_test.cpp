#include "engine/core/fields.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Bag {
    NESTED_ENUM(Size, Small, Large);

    void Describe(Fields& fields) {
        fields("size", size);
        fields("gold", gold);
        fields("paid", paid);
        fields("flags", flags);
        fields("counts", counts);
        fields("inner", inner);
    }

    Size size = Size::Small;
    std::int64_t gold = 300;
    float paid = 0.99f;
    std::vector<bool> flags;
    OrderedMap<int, std::string> counts;
    Shared<Bag> inner;
};

TEST(Fields, RecordsKeepTheirOrderAndDefaults) {
    const auto bag = FromJson<Bag>(Json::Parse(
        R"({"old":1,"counts":{"9":"a\"","2":"金"},"size":"Large","flags":[true],"inner":{"gold":9000000000,"paid":2}})"));
    EXPECT_EQ(ToJson(bag).Dump(),
              R"({"size":1,"gold":300,"paid":0.99,"flags":[true],"counts":{"9":"a\"","2":"金"},)"
              R"("inner":{"size":0,"gold":9000000000,"paid":2.0,"flags":[],"counts":{},"inner":null}})");
}

TEST(Fields, BadInputThrows) {
    for (const std::string& json :
         {std::string("{"), std::string(R"({"gold":"x"})"), std::string("[1]"), std::string(100'000, '[')}) {
        EXPECT_THROW(FromJson<Bag>(Json::Parse(json)), Error);
    }
}

}  // namespace
}  // namespace engine
