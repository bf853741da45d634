#include <gmock/gmock.h>

#include "engine/scene/named_calls.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

struct Tuning : Asset {
    void Describe(Fields& fields) override {
        fields("power", power);
        fields("next", next);
    }

    int power = 1;
    Shared<Tuning> next;
};
REGISTER_ASSET(Tuning);

struct Gadget : Component {
    void Describe(Fields& fields) override {
        fields("size", size);
        fields("link", link);
        fields("tuning", tuning);
        fields("onUse", onUse);
        fields.Method("Grow", this, &Gadget::Grow);
    }
    void Grow(int amount) { size += amount; }

    int size = 0;
    Ref<Gadget> link;
    Shared<Tuning> tuning;
    NamedCalls onUse;
};
REGISTER_COMPONENT(Gadget);

struct Templates : testing::EngineFixture {
    Templates() {
        Assets::Define("Test/Base", R"yaml(
            params: {size: 1, link: "@/"}
            components: {Gadget: {size: $size}}
            children:
              - {name: Arm, children: [{name: Hand, components: {Gadget: {link: $link, onUse: "@/Gadget.Grow(5)"}}}]}
              - {name: Spare})yaml");
    }
};

TEST_F(Templates, UseOverridesAndReferencesStayInsideEachCopy) {
    const auto root = Spawn(R"(
        components: {Gadget: {}}
        children:
          - {name: "Part{n}", repeat: 2, use: Test/Base, with: {size: "{i}"}}
          - name: Odd
            use: Test/Base
            with: {link: "@../Part1"}
            children: [{name: Spare, remove: true}, {name: Arm/Hand, components: {Gadget: {size: 7}}}])");
    const auto copy = Instantiate(root);
    copy->At<Gadget>("Part2/Arm/Hand")->onUse();
    EXPECT_EQ(copy->At<Gadget>("Part2")->size, 6);
    EXPECT_EQ(root->At<Gadget>("Part2")->size, 1);
    EXPECT_EQ(copy->At<Gadget>("Part1/Arm/Hand")->link, copy->At<Gadget>("Part1"));
    EXPECT_EQ(copy->At<Gadget>("Odd/Arm/Hand")->link, copy->At<Gadget>("Part1"));
    EXPECT_EQ(copy->At<Gadget>("Odd/Arm/Hand")->size, 7);
    EXPECT_FALSE(copy->Find("Odd/Spare"));
}

TEST_F(Templates, AssetsAreSharedAndMayReferToEachOther) {
    Assets::Define("Test/Weak", "{class: Tuning, power: 2, next: Test/Strong}");
    Assets::Define("Test/Strong", "{use: Test/Weak, next: {power: 9, next: Test/Weak}}");
    const auto gadget = Spawn("components: {Gadget: {tuning: Test/Weak, link: Test/Base}}")->GetComponent<Gadget>();
    const auto strong = Assets::Load<Tuning>("Test/Strong");
    EXPECT_EQ(gadget->tuning->next, strong);
    EXPECT_EQ(strong->power, 2);
    EXPECT_EQ(std::exchange(strong->next->next, nullptr), gadget->tuning);
    EXPECT_TRUE(gadget->link->Object()->IsTemplate());
    EXPECT_THROW(Assets::Load<Template>("Test/Weak"), Error);
}

TEST_F(Templates, AnErrorNamesFileAndLine) {
    for (const char* line :
         {"components: {Gizmo: {}}", "components: {Gadget: {weight: 1}}", "components: {Gadget: {size: big}}",
          "components: {Gadget: {link: '@Nobody'}}", "components: {Gadget: {onUse: '@/Gadget.Shrink'}}",
          "use: Test/Nothing", "colour: red", "layer: Attic", "tag: twice", "children: ]"}) {
        EXPECT_THAT([&] { Spawn(std::string("tag: Bad\n") + line); },
                    ::testing::ThrowsMessage<Error>(::testing::ContainsRegex("^Test/Spawned[0-9]+:2: ")))
            << line;
    }
}

TEST_F(Templates, ALoadByCallbackNeverAnswersInsideTheRequest) {
    std::vector<bool> answers;
    for (const char* address : {"Test/Base", "Test/Nothing"}) {
        Assets::LoadLater(address, [&](Shared<Asset> asset) { answers.push_back(bool(asset)); });
    }
    EXPECT_TRUE(answers.empty());
    RunFrames();
    EXPECT_EQ(answers, (std::vector{true, false}));
    EXPECT_EQ(TakeFaults().size(), 1u);
}

}  // namespace
}  // namespace engine
