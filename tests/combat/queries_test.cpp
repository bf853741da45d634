/*
 * Checks the spatial queries by comparing whole lists of entities, so a stray or misplaced entry
 * fails as surely as a lost one. The rest covers a typed key-value context, components that pass
 * on trigger touches, and a character that ignores some bodies. Bodies are placed just inside or
 * outside a limit, and filters are added one at a time to the same scene.
 */
#include "combat/contacts/collider_detection.h"
#include "combat/contacts/collider_event.h"
#include "combat/queries/detection_range_tools.h"
#include "combat/queries/dictionary_context.h"
#include "engine/physics/character_controller.h"
#include "support/arena_fixture.h"

namespace game::testing {
namespace {

using Queries = ArenaFixture;
using Find = DetectionRangeTools;
using Entities = Find::Entities;

TEST_F(Queries, OverlapsFilterByTagLayerAndConditionAndKeepTheDead) {
    const auto player = AddPlayer();
    const auto dead = AddEnemy({4, 0, 0});
    const auto leaping = AddEnemy({-4, 0, 0});
    // The arm's collider is back at the origin (50 - 50 = 0), inside the queried shapes, yet its
    // boss is in none of the results.
    AddFighter(tag::kBoss, {50, 0, 0}, "children: [{name: Arm, position: [-50, 0, 0], components: {BoxCollider: {}}}]");
    dead->baseInfo->SetHp(0);
    leaping->Object()->SetLayer(LayerNamed("Skilling"));

    EXPECT_EQ(Find::GetInRangeEntity({}, 9), (Entities{player, dead, leaping}));
    EXPECT_EQ(Find::GetInRangeEntity({}, 9, {}, Find::s_bossTag), (Entities{dead, leaping}));
    EXPECT_EQ(Find::GetInRangeEntity({}, 9, {}, {}, Find::GetTempTags("Boss")), Entities{player});
    // The capsule runs from x 0 to 9 with radius 1, so the enemy at -4 is outside it. The
    // condition removes the player.
    EXPECT_EQ(Find::GetInCapsuleEntity({0, 3, 0}, {9, 3, 0}, 1, [&](Ref<BaseEntity> e) { return e != player; }),
              Entities{dead});
    // Passing the filters explicitly empty brings in the enemy on the Skilling layer. With the
    // defaults, as in the next call, that layer is skipped.
    EXPECT_EQ(Find::GetInBoxEntity({}, {5, 5, 5}, {}, {}, {}, {}), (Entities{player, dead, leaping}));
    EXPECT_EQ(Find::GetInBoxEntity({}, {5, 5, 5}, {}), (Entities{player, dead}));
    EXPECT_FALSE(Find::GetInRangePlayer({}, 9)) << "the tag alone makes no hero";
}

TEST_F(Queries, ASectorSpansTwiceItsAngleThroughWallsAndSkipsTheDead) {
    const auto at = [&](float yaw) { return AddEnemy(Euler(0, yaw, 0) * kForward * 30.f); };
    const auto right = at(30), left = at(-30), ahead = at(0);
    at(45);
    at(20)->baseInfo->SetHp(0);
    AddWall({0, 0, 10}, 40, 1);

    // The angle counts to either side: 30 takes in both edges, while 45 is outside. The wall at z
    // 10 does not block, and the dead one at 20 degrees is left out.
    EXPECT_EQ(Find::GetSectorEntity({}, kForward, 30, 40, 3), (Entities{ahead, left, right}));
    // With 0 as the last argument, just the enemy straight ahead is found.
    EXPECT_EQ(Find::GetSectorEntity({}, kForward, 30, 40, 0), Entities{ahead});
    // They all stand 30 away, beyond a reach of 20.
    EXPECT_EQ(Find::GetSectorEntity({}, kForward, 30, 20, 3), Entities{});
}

TEST_F(Queries, AContextGivesNothingForAMissingKeyAndThrowsOnAnotherType) {
    DictionaryContext context;
    EXPECT_FALSE(context.Get<Entities>("targets"));
    context.Set("targets", 1);
    // A stored value of another type is an error, unlike a key that was never set, which gives an
    // empty result.
    EXPECT_THROW(context.Get<Entities>("targets"), Error);
    context.Set("targets", Entities{AddEnemy()});
    EXPECT_EQ(context.Get<Entities>("targets")->size(), 1u);
}

TEST_F(Queries, RelaysPassOnOnlyTheirKindOfTouchAndTheirTags) {
    const auto plate = Spawn(R"(
components:
  BoxCollider: {size: [12, 8, 12], isTrigger: true}
  ColliderDetection: {targetTag: [Player]}
  ColliderEvent: {}
)");
    const auto relay = plate->GetComponent<ColliderDetection>();
    std::string heard;
    relay->TriggerEnter += [&](Collider& other) { heard += "+" + other.Tag(); };
    relay->TriggerExit += [&](Collider& other) { heard += "-" + other.Tag(); };
    const auto player = AddPlayer();
    // This enemy is inside the plate too, 4 from the centre with a half width of 6, but its tag is
    // not listed, so nothing is heard of it.
    AddEnemy({4, 0, 0});
    RunSeconds(0.1f);
    player->Object()->SetPosition({50, 0, 0});
    RunSeconds(0.1f);

    EXPECT_EQ(heard, "+Player-Player");
    EXPECT_EQ(plate->GetComponent<ColliderEvent>()->hit, player->Object());
    EXPECT_FALSE(relay->ColliderTarget("Player"));
    // The entry All accepts a tag that the list does not name.
    relay->targetTag = {"All"};
    EXPECT_TRUE(relay->ColliderTarget("Boss"));
}

TEST_F(Queries, AGhostWalksThroughThoseWhoWereThereAtItsStart) {
    AddEnemy({0, 0, 10});
    const auto ghost = AddFighter(tag::kBoss, {}, "components: {IgoneColliderCharacter: {}}");
    // The ghost takes note of the bodies present when it starts. A frame has to pass before the
    // second enemy is added, or that one would be ignored as well.
    RunFrames();
    AddEnemy({0, 0, 20});
    ghost->GetComponent<CharacterController>()->Move({0, 0, 30});
    // The ghost passes through the enemy at 10 and is stopped 2.4 units before the centre of the
    // one at 20.
    EXPECT_NEAR(ghost->Object()->Position().z, 17.6f, 0.3f);
}

}  // namespace
}  // namespace game::testing
