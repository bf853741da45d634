/*
 * Covers the list and map that can be changed while they are being walked, and the weighted random
 * picker. The walks change their container from inside the loop and compare what was seen with
 * what is left. The picker tests script the random numbers, so each draw can be worked out from
 * the weights.
 */
#include "foundation/collections/dictionary_safety.h"
#include "foundation/collections/list_safety.h"
#include "foundation/collections/weight_random.h"
#include "support/engine_fixture.h"

namespace game {
namespace {

TEST(SafeCollections, AWalkSeesTheListAsItWas) {
    ListSafety<int> list(MakeShared<std::vector<int>>(std::vector{1, 2}));
    std::vector<int> seen;
    for (const int value : list.TempList()) {
        seen.push_back(value);
        // The second pass removes a 2 that is already gone, which does no harm. The walk still
        // sees 1 and 2, while the list becomes 1, 10, 20.
        list.Remove(2);
        list.Add(value * 10);
    }
    EXPECT_EQ(seen, (std::vector{1, 2}));
    EXPECT_EQ(list.TempList(), (std::vector{1, 10, 20}));
    EXPECT_ANY_THROW(list.RemoveAt(3));
    EXPECT_THROW(ListSafety<int>(nullptr), Error);
}

TEST(SafeCollections, AWalkSeesTheMapAsItWas) {
    DictionarySafety<std::string, int> map;
    map.Add("a", 1);
    map.Add("b", 2);
    EXPECT_THROW(map.Add("a", 3), Error);
    for (const auto& [key, value] : map.TempDictionary()) {
        // "b" is removed in the first pass but still visited in the second, which is how "bb" gets
        // in.
        map.Remove("b");
        map[key + key] = value;
    }
    EXPECT_EQ(map.TempDictionary().Keys(), (std::vector<std::string>{"a", "aa", "bb"}));
}

class WeightedPick : public engine::testing::EngineFixture {
protected:
    WeightedPick() {
        // Weights for a repeated name add up, and those of zero or less add nothing: A has 1, B
        // has 1 + 2 = 3 and C has 2, six in all.
        for (const auto& [name, weight] : {std::pair{"A", 1}, {"B", 1}, {"C", 2}, {"B", 2}, {"D", 0}, {"A", -5}}) {
            picker.AddValue(name, weight);
        }
    }

    WeightRandom<std::string> picker;
};

TEST_F(WeightedPick, EachValueGetsAsManyRollsAsItsWeight) {
    Random::Script({0, 0.2f, 0.4f, 0.6f, 0.8f, 1});
    std::string drawn;
    for (int roll = 0; roll < 6; ++roll) drawn += picker.Random(true);
    EXPECT_EQ(drawn, "ABBBCC");
}

TEST_F(WeightedPick, ExcludedValuesStayOutUntilAReset) {
    // Drawing with exclusion needs a ResetWeight first.
    EXPECT_THROW(picker.RandomAndExclude(), Error);
    EXPECT_ANY_THROW(picker.Random(false));

    picker.ResetWeight();
    // 0.4 of 6 falls to B. With B out, A and C leave a total of 3, and half of that falls to C, so
    // A is last. Reducing the excluded B changes nothing.
    Random::Script({0.4f, 0.5f, 1});
    std::string drawn = picker.RandomAndExclude();
    picker.ReduceWeight("B");
    drawn += picker.RandomAndExclude();
    drawn += picker.RandomAndExclude();
    EXPECT_EQ(drawn, "BCA");
    EXPECT_THROW(picker.RandomAndExclude(), Error);

    picker.RemoveValue("A");
    Random::Script({0});
    EXPECT_EQ(picker.Random(true), "B");
    picker.Clear();
    EXPECT_THROW(picker.Random(true), Error);
}

TEST_F(WeightedPick, TheDiagnosticCountsEveryDraw) {
    WeightRandom<std::string>::__Test1(picker, 5);
    // C holds 2 of 6 parts, so 10000 draws are a third of 30000.
    EXPECT_TRUE(Logged("C\t\t10000\t33.33"));
}

}  // namespace
}  // namespace game
