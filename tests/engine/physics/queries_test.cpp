/*
 * Checks ray casts and overlap queries against shapes whose distances can be worked out by hand.
 * Cases are chosen so that a test against bounding boxes alone would give a different answer from
 * the true shape. The later tests change objects and query again without running a frame, so the
 * queries must reflect each change at once.
 */
#include "engine/physics/physics.h"
#include "engine/physics/street_fixture.h"

namespace engine::testing {
namespace {

using Colliders = std::vector<Ref<Collider>>;
using PhysicsQueries = StreetFixture;

TEST_F(PhysicsQueries, RaysGivePointAndNormalNearestFirst) {
    const auto far = Box({100, 0, 0}, {2, 20, 400});
    far->Object()->SetEulerAngles({0, 45, 0});
    const auto near = Person({30, 0, 0});
    Box({0, 4, 0}, Vec3(3));  // The ray starts inside this one.
    Box({10, 4, 0}, Vec3(3))->Object()->SetLayer(Physics::kIgnoreRaycastLayer);
    // The direction has length 5 on purpose: distances must come back in world units and not in
    // multiples of it.
    const Ray ray{{0, 4, 0}, {5, 0, 0}};

    const auto hits = Physics::RaycastAll(ray, 200);
    // Only two remain: the box around the start is not reported, and the one on the ignored layer
    // is left out by the default mask.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_TRUE(hits[0].collider == near);
    EXPECT_TRUE(IsNear(hits[0].point, {28.8f, 4, 0}));
    EXPECT_TRUE(hits[1].collider == far);
    // The wall is 2 thick and turned by 45 degrees, so along the ray its face lies 1 / cos 45 =
    // 1.414 before its center.
    EXPECT_NEAR(hits[1].distance, 100 - std::sqrt(2.f), 0.01);
    EXPECT_TRUE(IsNear(hits[1].normal, Normalized(Vec3(-1, 0, 1)), 1e-4f));

    // The person's surface is at 30 - 1.2 = 28.8, just out of reach. With all layers included, the
    // box at 10 answers at 10 - 1.5 = 8.5.
    EXPECT_FALSE(Physics::Raycast(ray, 28));
    EXPECT_NEAR(Physics::Raycast(ray, 28, LayerMask::All()).value().distance, 8.5, 0.01);
    // A ray without a direction hits nothing.
    EXPECT_FALSE(Physics::Raycast({{0, 4, 0}, {}}, 200));
}

TEST_F(PhysicsQueries, OverlapsTestTheShapeAndNotItsBounds) {
    const auto person = Person({0, 0, 0});
    const Colliders found{person};
    // Sideways the sphere's center is 2.83 from the person's axis, which leaves 1.63 beyond the
    // radius of 1.2. So 1.7 touches and 1.5 does not, although 1.5 would reach the corner of the
    // bounding box, only 1.13 away.
    EXPECT_EQ(Physics::OverlapSphere({2, 4, 2}, 1.7f), found);
    EXPECT_EQ(Physics::OverlapSphere({2, 4, 2}, 1.5f), Colliders{});
    // One sphere lies wholly inside the person and the next encloses them, so no surfaces cross in
    // either case.
    EXPECT_EQ(Physics::OverlapSphere({0, 3.5f, 0}, 0.3f), found);
    EXPECT_EQ(Physics::OverlapSphere({0, 3.5f, 0}, 70), found);
    EXPECT_EQ(Physics::OverlapCapsule({-20, 4, -20}, {20, 4, 20}, 0.5f), found);
    // Shifted by 5, the capsule's line passes 3.54 from the axis, more than 1.2 + 0.5, while its
    // bounds still contain the person.
    EXPECT_EQ(Physics::OverlapCapsule({-20, 4, -15}, {20, 4, 25}, 0.5f), Colliders{});
    EXPECT_EQ(Physics::OverlapCapsule({0, -9, 0}, {0, 1, 0}, 0.5f), found);
    // The box is given by half extents. Its long axis points at the person, 7.07 away from its
    // center: a half length of 10 reaches that far, one of 5 would not.
    EXPECT_EQ(Physics::OverlapBox({5, 4, 5}, {1, 1, 10}, Euler(0, 45, 0)), found);
    EXPECT_EQ(Physics::OverlapBox({5, 4, 5}, {1, 1, 10}, Euler(0, -45, 0)), Colliders{});
}

TEST_F(PhysicsQueries, SeeEveryChangeAtOnceAndKeepTheOrderOfCreation) {
    const auto first = Place<SphereCollider>({50, 0, 0});
    first->SetTrigger(true);
    const auto second = Box({}, Vec3(1));
    const auto around = [](LayerMask mask = LayerMask::All()) { return Physics::OverlapSphere({}, 3, mask); };
    EXPECT_EQ(around(), Colliders{second});

    const auto parent = SceneObject::Create("Parent");
    first->Object()->SetParent(parent);
    // The parent's move brings the sphere from 50 to 5. Its radius of 0.5 still leaves it outside
    // the query's 3 until the scale of 5 makes it 2.5.
    parent->SetPosition({-45, 0, 0});
    EXPECT_EQ(around(), Colliders{second});
    first->Object()->SetLocalScale(Vec3(5));
    // The sphere came into range last but was created first, and the result follows creation.
    EXPECT_EQ(around(), (Colliders{first, second}));
    EXPECT_TRUE(IsNear(first->ClosestPointOnBounds({0, 9, 0}), {2.5f, 2.5f, 0}));

    second->Object()->SetLayer(8);
    EXPECT_EQ(around(LayerMask::Of(8)), Colliders{second});
    parent->SetActive(false);
    EXPECT_EQ(around(), Colliders{second});
    parent->SetActive(true);
    EXPECT_EQ(around(), (Colliders{first, second}));
}

TEST_F(PhysicsQueries, TemplatesDescribeColliders) {
    Spawn(R"(
        scale: 2
        components:
          CapsuleCollider: {center: [0, 5, 0], radius: 1, height: 10, axis: X}
          MeshCollider: {vertices: [[0, 0, 0], [4, 0, 0], [0, 4, 0], [0, 0, 4]]})");
    // The scale doubles the center, radius and height, so the capsule lies at height 10 and
    // reaches from -10 to 10 along X.
    EXPECT_TRUE(IsNear(Physics::Raycast({{50, 10, 0}, -kRight}, 99).value().point, {10, 10, 0}));
    const RaycastHit slope = Physics::Raycast({{1, 1, 50}, -kForward}, 99).value();
    // Doubled, the slanted face is the plane x + y + z = 8, so above (1, 1) it is met at z = 6.
    EXPECT_TRUE(IsNear(slope.point, {1, 1, 6}, 0.05f));
    EXPECT_TRUE(IsNear(slope.normal, Normalized(Vec3(1))));
}

}  // namespace
}  // namespace engine::testing
