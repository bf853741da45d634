/*
 * Moves character controllers against walls, kerbs, slopes and each other, and checks where they
 * end up. Expected positions follow from a radius of 1.2 and a gap of 0.05 that the controller
 * keeps from whatever it touches. Some tests walk with a frame after each move, while others call
 * Move alone, which must resolve the whole distance at once.
 */
#include "engine/physics/rigid_body.h"
#include "engine/physics/street_fixture.h"

namespace engine::testing {
namespace {

using Controller = StreetFixture;

TEST_F(Controller, SlidesAlongAWallOfManyPiecesWithoutSlowing) {
    // The second pass repeats the walk far from the origin, where floats are coarser.
    for (const float origin : {0.f, 4000.f}) {
        for (int i = 0; i < 10; ++i) {
            Box({origin + i * 10, -1, 0}, {10, 2, 1000});
            Box({origin + i * 10, 5, 5.1f}, {10, 10, 0.2f});
        }
        const auto person = Person({origin, 0, 0});
        Walk(person, {14, 0, 14}, 250);
        // The part of the motion along the wall must survive in full: 14 a second for 250 steps of
        // 0.02 seconds is 70. Across it, the wall's face at 5 less the radius 1.2 and the gap 0.05
        // leaves 3.75.
        EXPECT_TRUE(IsNear(person->Object()->Position(), {origin + 70, 0.05f, 3.75f}, 0.2f));
    }
}

TEST_F(Controller, NeverLeavesAPenAtAnySpeedOrInAnyCrush) {
    Ground();
    // A sharp triangle of thin walls around the origin.
    const std::vector<Vec3> normals{Euler(0, 75, 0) * kForward, Euler(0, -75, 0) * kForward, -kForward};
    // Each wall stands 6 from the origin and is turned so that its thin side faces along the
    // normal. The two side walls meet at only 30 degrees, a corner that can pinch a person from
    // both sides.
    for (const Vec3& normal : normals) Box(normal * 6.f, {200, 40, 0.1f})->Object()->SetForward(normal);
    std::vector<Ref<CharacterController>> people;
    // All six start in the same spot, so they overlap before the first move.
    for (int i = 0; i < 6; ++i) people.push_back(Person({0, 0, 0}));

    for (int step = 0; step < 1500; ++step) {
        for (std::size_t i = 0; i < people.size(); ++i) {
            const float speed = i % 2 ? 200 : 20;
            // The whole-number division holds a heading for 40 steps and then turns it by 77
            // degrees: step 85 for person 2 gives 2 * 77 + 18 = 172. The fast ones ask for 4 units
            // forward in one move, far more than the wall's 0.1, so testing only the end position
            // would let them through.
            people[i]->Move((Euler(0, float(step / 40 * 77 + i * 9), 0) * kForward - kUp) * speed * Time::kPhysicsStep);
            const Vec3 feet = people[i]->Object()->Position();
            ASSERT_NEAR(feet.y, 0.05, 0.06) << step;
            // A center nearer to the wall's middle than the radius would mean that the person has
            // sunk into it.
            for (const Vec3& normal : normals) ASSERT_LT(Dot(feet, normal), 6 - 1.2) << step;
        }
    }
}

TEST_F(Controller, MountsKerbsAndRampsButNotWallsOrSteepSlopes) {
    struct Case {
        float height, pitch;
        bool passes;
    };
    float lane = 0;
    for (const Case& c : {Case{0.3f, 0, true}, {0.7f, 0, true}, {1.1f, 0, false}, {0, 20, true}, {0, 60, false}}) {
        lane += 100;
        Ground({lane, 0, 0}, 100);
        // The top is at the given height and the near edge at 10. Turning about that edge by the
        // negative pitch lifts the far end, which makes a ramp that starts at ground level.
        Box({lane, c.height - 5, 30}, {20, 10, 40})->Object()->RotateAround({lane, 0, 10}, kRight, -c.pitch);
        const auto person = Person({lane, 0, 0});
        Walk(person, {0, 0, 20}, 75);
        const Vec3 feet = person->Object()->Position();
        // A free walk would reach 30, so being past 20 means the person got well beyond the edge
        // at 10. The highest step that can be mounted lies between 0.7 and 1.1, and the steepest
        // slope between 20 and 60 degrees.
        EXPECT_EQ(feet.z > 20, c.passes) << c.height << ", " << c.pitch;
        if (c.pitch == 0) EXPECT_NEAR(feet.y, c.passes ? c.height : 0, 0.1) << c.height;
    }
}

TEST_F(Controller, IsBlockedByOthersUnlessIgnoredButNeverByItsOwnPartsOrTriggers) {
    const auto person = Person({0, 0, 0});
    const auto other = Person({10, 0, 0});
    Box({1, 4, 0}, Vec3(3))->Object()->SetParent(person->Object());
    Box({5, 4, 0}, Vec3(3))->SetTrigger(true);
    person->Move({20, 0, 0});
    // Two radii of 1.2 and the gap of 0.05 stop the centers 2.45 apart, hence 7.55. The person's
    // own box and the trigger lie in the way and must not count.
    EXPECT_TRUE(IsNear(person->Object()->Position(), {7.55f, 0, 0}));

    // Called on the other controller, yet it is the person who may now pass: the exemption works
    // in both directions.
    other->IgnoreCollision(*person);
    person->Move({10, 0, 0});
    EXPECT_TRUE(IsNear(person->Object()->Position(), {17.55f, 0, 0}));

    other->IgnoreCollision(*person, false);
    // Far below the other person nothing is in the way, even though the two block each other
    // again. The height stays at -50 because Move adds no fall of its own.
    person->Object()->SetPosition({0, -50, 0});
    person->Move({20, 0, 0});
    EXPECT_TRUE(IsNear(person->Object()->Position(), {20, -50, 0}));

    person->SetEnabled(false);
    person->Move({20, 0, 0});
    EXPECT_TRUE(IsNear(person->Object()->Position(), {20, -50, 0}));
}

}  // namespace
}  // namespace engine::testing
