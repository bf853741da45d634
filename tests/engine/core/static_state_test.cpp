#include "engine/core/static_state.h"

#include <gmock/gmock.h>

#include "engine/scene/engine.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Resets that enter stay for the whole process, so these only take note, and throw only while a test asks them to.
std::vector<std::string> ran;
bool slipping = false;

AT_STARTUP(StaticState::Enter("Test/Slip", [] {
    ran.push_back("slip");
    if (slipping) throw Error("a bad reset");
}));
AT_STARTUP(StaticState::Enter("Test/Game", [] { ran.push_back("game"); }));
AT_STARTUP(StaticState::Enter("Test/Last", [] { ran.push_back("last"); }));

// Only ever named, never asked for its reset: the class is made by the use of `count`.
template <int N>
struct Counted {
    static inline int count = 0;
    RESETS_STATIC_MEMBERS("Counted" + std::to_string(N), [] { count = 0; });
};

std::vector<std::string> TestResets(const std::vector<std::string>& names) {
    std::vector<std::string> own;
    for (const std::string& name : names) {
        if (name.starts_with("Test/")) own.push_back(name.substr(5));
    }
    return own;
}

TEST(StaticStateTest, ResetsRunInTheOrderTheyEntered) {
    EXPECT_THAT(TestResets(StaticState::Names()), ElementsAre("Slip", "Game", "Last"));
    ran.clear();
    StaticState::ResetAll();
    EXPECT_THAT(ran, ElementsAre("slip", "game", "last"));
}

TEST(StaticStateTest, AClassTemplateEntersAResetForEachOfItsClasses) {
    Counted<1>::count = 3;
    Counted<2>::count = 4;
    EXPECT_THAT(StaticState::Names(), ::testing::IsSupersetOf({"Counted1", "Counted2"}));
    StaticState::ResetAll();
    EXPECT_EQ(Counted<1>::count, 0);
    EXPECT_EQ(Counted<2>::count, 0);
}

TEST(StaticStateTest, AResetThatThrowsStopsNoOtherAndIsNamed) {
    ran.clear();
    slipping = true;
    try {
        StaticState::ResetAll();
        ADD_FAILURE() << "the slip was not passed on";
    } catch (const Error& error) {
        EXPECT_THAT(error.what(), HasSubstr("Test/Slip: a bad reset"));
    }
    slipping = false;
    EXPECT_THAT(ran, ElementsAre("slip", "game", "last"));
}

TEST(StaticStateTest, IsNotResetUnderARunningEngine) {
    Engine engine({});
    ran.clear();
    EXPECT_THROW(StaticState::ResetAll(), Error);
    EXPECT_THAT(ran, ::testing::IsEmpty());
}

}  // namespace
}  // namespace engine
