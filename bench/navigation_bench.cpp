/*
 * Times path queries over a generated street after its obstacles have changed. One benchmark
 * switches the whole map off and on before each query, the other flips a single obstacle. Both ask
 * for the same route along the street, and report an error if it is incomplete.
 */
#include <benchmark/benchmark.h>

#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/engine.h"

namespace engine {
namespace {

const Vec3 kStart{10, 0, 0};
const Vec3 kEnd{470, 0, 0};

void AddBox(Ref<SceneObject> map, Vec3 center, Vec3 size) {
    const Ref<BoxCollider> box = SceneObject::Create("Box", map)->AddComponent<BoxCollider>();
    box->SetCenter(center);
    box->SetSize(size);
}

/// A street 480 long and 60 wide, with houses, lamps and parked cars.
Ref<SceneObject> BuildStreet() {
    const Ref<SceneObject> map = SceneObject::Create("Map");
    // Its top lies at y = 0, the height of both path ends.
    AddBox(map, {240, -1, 0}, {480, 2, 120});
    // Sixteen rows, from x = 15 to 465. Houses 30 long at a spacing of 30 form an unbroken wall on
    // each side.
    for (float x = 15; x < 480; x += 30) {
        for (const float side : {-1.f, 1.f}) {
            AddBox(map, {x, 15, 45 * side}, {30, 30, 30});
            AddBox(map, {x, 6, 24 * side}, {0.8f, 12, 0.8f});
            AddBox(map, {x + 8 * side, 2.5f, 14 * side}, {14, 5, 6});
        }
    }
    return map;
}

/// Every tile along the street, from nothing.
void NavigationBuild(benchmark::State& state) {
    Engine engine({});
    const Ref<SceneObject> map = BuildStreet();
    for (auto _ : state) {
        map->SetActive(false);
        map->SetActive(true);
        if (!Navigation::CalculatePath(kStart, kEnd).complete) state.SkipWithError("no path");
    }
}

/// One obstacle switched, and a path along the whole street.
void NavigationCarve(benchmark::State& state) {
    Engine engine({});
    BuildStreet();
    const Ref<SceneObject> object = SceneObject::Create("Obstacle");
    object->SetPosition({200, 0, 0});
    const Ref<NavMeshObstacle> obstacle = object->AddComponent<NavMeshObstacle>();
    // An untimed query first, so that the loop doesn't pay for the initial build.
    Navigation::CalculatePath(kStart, kEnd);
    for (auto _ : state) {
        obstacle->SetCarving(!obstacle->IsCarving());
        if (!Navigation::CalculatePath(kStart, kEnd).complete) state.SkipWithError("no path");
    }
}

BENCHMARK(NavigationBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(NavigationCarve)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
