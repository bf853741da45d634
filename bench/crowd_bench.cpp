// A crowd of walkers and bullets, through the engine and on Bullet alone. The difference is what the engine costs.

#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/character_controller.h"
#include "engine/physics/internal/geometry.h"
#include "engine/physics/physics.h"
#include "engine/prelude.h"
#include "engine/scene/engine.h"

namespace engine {
namespace {

using physics::ToBullet;

// The walker, flyer and speed figures below are shared by both benchmarks, so that engine and bare
// Bullet are given the same work.
constexpr float kWalkerRadius = 0.4f;
constexpr float kWalkerHeight = 2;
constexpr float kWalkerSpeed = 2;
constexpr float kTurnRate = 1;  ///< Radians a second.
// The distance covered in one step, not a speed: `Flown` adds it without the time step.
constexpr float kFlight = 0.2f;
constexpr float kFlyerRadius = 0.3f;
constexpr int kFlyersPerWalker = 5;

// Gives each walker 64 square units whatever the count, so the crowd is equally dense at every
// size: 25 walkers get a side of 40, 400 get 160.
float SideFor(int walkers) { return 8 * std::sqrt(float(walkers)); }

/// Scatters things evenly over the square, the same way at every run.
Vec3 PlaceOf(int index, float side) {
    // Wrapping the products at 1 keeps both coordinates inside the square. On a side of 40, index
    // 1 lands near x 30.2, z 22.8.
    return {Repeat(index * 0.7548777f, 1) * side, kWalkerHeight / 2, Repeat(index * 0.5698403f, 1) * side};
}

// A level direction of length 1; 0 radians points along +z.
Vec3 Heading(float radians) { return {std::sin(radians), 0, std::cos(radians)}; }

// Advances the caller's heading as well as returning the stride, so call it once per walker and
// step. Unhindered, a walker circles with radius 2, its speed over its turn rate.
Vec3 NextStride(float& heading) {
    heading += kTurnRate * Time::kPhysicsStep;
    return Heading(heading) * (kWalkerSpeed * Time::kPhysicsStep);
}

// A flyer that leaves one edge comes back at the opposite one, so the number of flyers over the
// square stays constant.
Vec3 Flown(Vec3 position, Vec3 direction, float side) {
    position += direction * kFlight;
    return {Repeat(position.x, side), position.y, Repeat(position.z, side)};
}

struct Walker : Component {
    void FixedUpdate() override { controller->Move(NextStride(heading)); }

    Ref<CharacterController> controller;
    float heading = 0;
};

struct Flyer : Component {
    void FixedUpdate() override {
        Object()->SetPosition(Flown(Object()->Position(), direction, side));
        // The result is handed to the benchmark library so that the compiler cannot drop the
        // query.
        benchmark::DoNotOptimize(Physics::OverlapSphere(Object()->Position(), kFlyerRadius));
    }

    Vec3 direction;
    float side = 0;
};

void Crowd(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const float side = SideFor(count);
    Engine engine({});
    for (int i = 0; i < count; ++i) {
        const Ref<SceneObject> object = SceneObject::Create("Walker");
        object->SetPosition(PlaceOf(i, side));
        const Ref<Walker> walker = object->AddComponent<Walker>();
        walker->heading = float(i);
        walker->controller = object->AddComponent<CharacterController>();
        walker->controller->SetRadius(kWalkerRadius);
        walker->controller->SetHeight(kWalkerHeight);
        // Centres the capsule on the object, which `PlaceOf` puts at half the walker's height.
        walker->controller->SetCenter({});
    }
    for (int i = 0; i < count * kFlyersPerWalker; ++i) {
        const Ref<SceneObject> object = SceneObject::Create("Flyer");
        // Flyers carry on the numbering after the last walker, so they don't start on the walkers'
        // places.
        object->SetPosition(PlaceOf(count + i, side));
        const Ref<Flyer> flyer = object->AddComponent<Flyer>();
        flyer->direction = Heading(float(i));
        flyer->side = side;
    }
    // A frame lasts one physics step, the counterpart of one pass through the loop in `CrowdBare`.
    for (auto _ : state) engine.RunFrame(Time::kPhysicsStep, false);
}

// Finds how far a capsule can go before it hits something else. The end points handed to the base
// stay zero, as only the hit fraction is read.
struct SweepPastSelf : btCollisionWorld::ClosestConvexResultCallback {
    explicit SweepPastSelf(const btCollisionObject& self) : ClosestConvexResultCallback({}, {}), self(self) {}
    // Without this the sweep would start inside the walker's own capsule and report it as the
    // obstacle. It also replaces Bullet's group and mask test.
    bool needsCollision(btBroadphaseProxy* other) const override { return other->m_clientObject != &self; }

    const btCollisionObject& self;
};

// Counts contact points rather than bodies.
struct CountTouches : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        return ++count;
    }

    int count = 0;
};

void CrowdBare(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const float side = SideFor(count);
    // Bullet takes the height between the centres of the two caps: 2 - 2 * 0.4 = 1.2.
    btCapsuleShape capsule(kWalkerRadius, kWalkerHeight - 2 * kWalkerRadius);
    btSphereShape sphere(kFlyerRadius);
    // One object stands in for every flyer in turn. It is not added to the world, so walkers never
    // collide with it.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    // Sized once, because the world keeps pointers to the elements. Declared before the world, so
    // that it outlives it.
    std::vector<btCollisionObject> walkers(count);

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btCollisionWorld world(&dispatcher, &broadphase, &configuration);

    std::vector<float> headings;
    for (int i = 0; i < count; ++i) {
        walkers[i].setCollisionShape(&capsule);
        walkers[i].setWorldTransform(ToBullet(PlaceOf(i, side), {}));
        world.addCollisionObject(&walkers[i]);
        headings.push_back(float(i));
    }
    std::vector<Ray> flyers;
    for (int i = 0; i < count * kFlyersPerWalker; ++i) flyers.push_back({PlaceOf(count + i, side), Heading(float(i))});

    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            btTransform& placement = walkers[i].getWorldTransform();
            const btVector3 stride = ToBullet(NextStride(headings[i]));
            SweepPastSelf sweep(walkers[i]);
            world.convexSweepTest(&capsule, placement,
                                  btTransform(placement.getBasis(), placement.getOrigin() + stride), sweep);
            // The fraction is 1 when nothing is in the way, and smaller when the stride is cut
            // short at a hit.
            placement.getOrigin() += stride * sweep.m_closestHitFraction;
            // Refreshes the walker's box at once, so that the sweeps of the walkers after it find
            // it at its new place.
            world.updateSingleAabb(&walkers[i]);
        }
        world.computeOverlappingPairs();
        for (Ray& flyer : flyers) {
            flyer.origin = Flown(flyer.origin, flyer.direction, side);
            probe.setWorldTransform(ToBullet(flyer.origin, {}));
            CountTouches touches;
            world.contactTest(&probe, touches);
            benchmark::DoNotOptimize(touches.count);
        }
    }
}

// The argument counts walkers; 400 of them bring 2,000 flyers.
BENCHMARK(Crowd)->Arg(25)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);
BENCHMARK(CrowdBare)->Arg(25)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
