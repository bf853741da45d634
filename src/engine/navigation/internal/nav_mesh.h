#pragma once

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <map>
#include <optional>

#include "engine/core/ref.h"
#include "engine/navigation/internal/tile_builder.h"

namespace engine::navigation {

/// The most polygons in a route; a crowd's corridor holds no more.
inline constexpr int kLongestRoute = 255;

/// A point on the mesh.
struct Spot {
    dtPolyRef polygon;
    Vec3 point;
};

/// The polygons to cross from one spot to another.
struct Route {
    std::vector<dtPolyRef> polygons;
    Vec3 start;
    Vec3 end;
    bool complete;
};

/// The navigation mesh. A change only drops the tiles that it touches; a search makes the ones that it needs.
class NavMesh : public Tracked {
public:
    NavMesh();
    NavMesh(const NavMesh&) = delete;

    /// Opens, moves or, for no hole, closes the one that belongs to `owner`.
    void SetHole(ObjectId owner, std::optional<Hole> hole);

    /// Makes the missing tiles that reach into `bounds`. Returns whether there were any.
    bool Prepare(const Bounds& bounds);
    /// The nearest spot in the box of those half extents.
    std::optional<Spot> Nearest(Vec3 point, Vec3 extents);
    std::optional<Route> FindRoute(const Spot& from, const Spot& to);
    /// The shortest line along a route, starting with its start.
    std::vector<Spot> Corners(const Route& route) const;
    /// Leaves out each corner that can be walked straight past: a route is only the shortest from edge to edge.
    std::vector<Spot> Straightened(const std::vector<Spot>& corners) const;
    /// Lowers a point of the mesh, which only roughly follows the ground, onto the floor itself.
    static Vec3 OnFloor(Vec3 point);

    /// Forgets all tiles if there are very many.
    void Trim();

    dtNavMesh& Detour() { return mesh; }
    /// Goes up by one for each tile that is made or made again.
    int BuildCount() const { return buildCount; }

private:
    /// The floors of a tile, and whether they are in the mesh yet.
    struct Tile {
        TileFloors floors;
        bool inMesh = false;
    };

    void ForgetScenery(Bounds bounds);
    std::vector<TileKey> KnownTilesIn(const Bounds& bounds) const;
    void Withdraw(TileKey key);
    std::optional<Route> Search(const Spot& from, const Spot& to) const;
    bool IsClearBetween(const Spot& from, const Spot& to) const;

    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
    std::map<TileKey, Tile> tiles;
    std::map<ObjectId, Hole> holes;
    int buildCount = 0;
};

}  // namespace engine::navigation
