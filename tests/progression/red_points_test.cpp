/*
 * Checks how red points spread along dotted paths and how badges follow them. Turning on a path
 * lights its parents, and a parent goes dark when nothing below it, nor the parent itself, is on.
 * Logging badges record each change in a shared list, which tests empty between steps; plain
 * badges show their state by being active or not. The later tests are about lifetime: badges added
 * late, hidden, or destroyed before or after the manager.
 */
#include <gmock/gmock.h>

#include "progression/red_points/red_point_manager.h"
#include "progression/red_points/redpoint_component.h"
#include "support/engine_fixture.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Global because the engine creates the badges, which leaves no constructor argument to hand them
// a list.
std::vector<std::string> heard;

class LoggingBadge : public RedpointComponent {
    void UpdateState(bool b) override { heard.push_back((b ? "+" : "-") + redPointPath); }
};

class RedPoints : public engine::testing::EngineFixture {
protected:
    static RedPointManager& Dots() { return RedPointManager::Instance(); }
    // Empties the list as it reads it, so each check sees just the changes since the previous one.
    static std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

    template <class Badge>
    static Ref<Badge> AddBadge(std::string path) {
        const Ref<SceneObject> object = SceneObject::Create("Badge");
        // Kept inactive until the path is set, so that the badge already knows its path when it is
        // activated.
        object->SetActive(false);
        const Ref<Badge> badge = object->AddComponent<Badge>();
        badge->redPointPath = std::move(path);
        object->SetActive(true);
        return badge;
    }
};

TEST_F(RedPoints, ABadgeLightsItsParentsAndTheLastChildClearsThem) {
    for (const char* path : {"A", "A.B", "A.B.C", "A.B.D"}) AddBadge<LoggingBadge>(path);
    // Drops whatever the badges reported while they were being added.
    TakeHeard();

    Dots().ActivePoint("A.B.C");
    // Lighting runs from the root down and clearing from the leaf up. Parents already lit are not
    // told again, and repeating a call for the same path neither notifies nor counts twice.
    EXPECT_THAT(TakeHeard(), ElementsAre("+A", "+A.B", "+A.B.C"));
    Dots().ActivePoint("A.B.D");
    Dots().ActivePoint("A.B.D");
    EXPECT_THAT(TakeHeard(), ElementsAre("+A.B.D"));
    EXPECT_EQ(Dots().GetPointCount("A"), 2);

    Dots().UnActivePoint("A.B.C");
    EXPECT_THAT(TakeHeard(), ElementsAre("-A.B.C"));
    Dots().UnActivePoint("A.B.D");
    EXPECT_THAT(TakeHeard(), ElementsAre("-A.B.D", "-A.B", "-A"));
    Dots().UnActivePoint("A.B.D");
    EXPECT_THAT(TakeHeard(), IsEmpty());
    EXPECT_EQ(Dots().GetPointCount("A"), 0);
}

TEST_F(RedPoints, AnInnerPathCountsOnlyWhileItIsOnItself) {
    Dots().ActivePoint("A.B.C");
    // A.B is lit through its child and was never turned on itself, so this changes nothing. Once
    // it is turned on, A counts both paths, and A.B stays lit after its child goes out.
    Dots().UnActivePoint("A.B");
    EXPECT_EQ(Dots().GetPointCount("A"), 1);
    Dots().ActivePoint("A.B");
    EXPECT_EQ(Dots().GetPointCount("A"), 2);
    Dots().UnActivePoint("A.B.C");
    EXPECT_EQ(Dots().GetPointCount("A.B"), 1);
    Dots().UnActivePoint("A.B");
    EXPECT_FALSE(Dots().CheckPoint("A"));
    EXPECT_FALSE(RedPointManager::GetParentPath(".A"));
}

TEST_F(RedPoints, AHiddenBadgeStillFollowsItsPath) {
    // Turned on before the badge exists, so the badge has to fetch the current state when it is
    // added.
    Dots().ActivePoint("Store.Box1");
    EXPECT_TRUE(AddBadge<RedpointComponent>("Store")->Object()->IsActive());
    const Ref<SceneObject> badge = AddBadge<RedpointComponent>("Talent")->Object();
    EXPECT_FALSE(badge->IsActive());
    Dots().SetPoint("Talent", true);
    EXPECT_TRUE(badge->IsActive());
}

TEST_F(RedPoints, APatternBadgeBindsWhenToldAndMayBeDestroyedWhileListed) {
    Dots().ActivePoint("Main.Activity7Day.3");
    // The path is a pattern here, so the badge stays dark until `SetBindPath` fills in which entry
    // it stands for.
    const Ref<RedPointsComponent> badge = AddBadge<RedPointsComponent>(RedPointPath::Activity7Days);
    EXPECT_FALSE(badge->Object()->IsActive());
    badge->SetBindPath("3");
    EXPECT_TRUE(badge->Object()->IsActive());

    // Destroyed while its path is still on, so the manager must get past it when the path is
    // turned off.
    badge->Object()->Destroy();
    RunFrames(1);
    const Ref<SceneObject> later = AddBadge<RedpointComponent>("Main")->Object();
    Dots().UnActivePoint("Main.Activity7Day.3");
    EXPECT_FALSE(later->IsActive());
}

TEST_F(RedPoints, ABadgeThatOutlivesTheManagerDoesNotMakeANewOne) {
    const Ref<SceneObject> badge = AddBadge<RedpointComponent>("Main")->Object();
    // The frame after each `Destroy` lets it take effect, so the badge really is torn down without
    // a manager. The final check asks `Existing`, since going through `Dots()` could itself bring
    // one back.
    Dots().Object()->Destroy();
    RunFrames(1);
    badge->Destroy();
    RunFrames(1);
    EXPECT_FALSE(RedPointManager::Existing());
}

}  // namespace
}  // namespace game
