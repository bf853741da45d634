#pragma once

#include <compare>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/maths.h"

class dtNavMesh;
struct rcHeightfieldLayerSet;

namespace engine::navigation {

inline constexpr float kCellSize = 0.5f;
inline constexpr int kTileCells = 64;
inline constexpr float kTileSize = kCellSize * kTileCells;
inline constexpr float kWalkerHeight = 7;
inline constexpr float kClimb = 0.8f;
/// Scenery this far outside a tile still shapes it.
inline constexpr float kTileBorder = 3.5f;

/// A square of the ground plane.
struct TileKey {
    int x;
    int z;

    static TileKey At(Vec3 point) { return {FloorToInt(point.x / kTileSize), FloorToInt(point.z / kTileSize)}; }
    auto operator<=>(const TileKey&) const = default;
};

/// What an obstacle cuts out.
struct Hole {
    Vec3 center;
    float radius;

    Bounds WorldBounds() const { return {center - (radius + kCellSize), center + (radius + kCellSize)}; }
};

/// The walkable cells of one tile, floor by floor. Finding them is the slow half of making a tile, and is not repeated
/// when only holes change.
class TileFloors {
public:
    /// Surveys the scenery.
    explicit TileFloors(TileKey key);

    /// Adds one tile to the mesh for each floor.
    void AddTo(dtNavMesh& mesh, std::span<const Hole> holes) const;

private:
    TileKey key;
    std::unique_ptr<rcHeightfieldLayerSet, void (*)(rcHeightfieldLayerSet*)> floors;
};

}  // namespace engine::navigation
