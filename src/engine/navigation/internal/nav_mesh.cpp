/*
 * Keeps a Detour mesh that is built tile by tile as searches need it. Changes to scenery or holes
 * only take tiles out; Prepare puts them back, and the searches for spots and routes call it first
 * for the area they look at. The tile map remembers the surveyed floors and whether they are in
 * the mesh, and the two must agree. Routes come out as polygons, which can then be turned into
 * corners and straightened.
 */
#include "engine/navigation/internal/nav_mesh.h"

#include <array>

#include "engine/physics/scenery.h"

namespace engine::navigation {
namespace {

// Together these fill the 22 bits that a polygon reference has for them.
constexpr int kMaxTileFloors = 8192;
// 8192 floors take 13 bits and 512 polygons take 9, so doubling one limit means halving the other.
constexpr int kMaxPolygonsPerFloor = 512;

constexpr std::size_t kTilesKept = 1500;
constexpr int kSearchNodes = 4096;
constexpr int kMaxFloorsPerTile = 64;
/// How far round the two ends a route is looked for, until one is complete.
constexpr std::array kDetourMargins{kTileSize * 0.5f, kTileSize * 1.5f, kTileSize * 3};

Bounds Around(Vec3 a, Vec3 b, float margin) { return {glm::min(a, b) - margin, glm::max(a, b) + margin}; }

bool Touches(const Bounds& bounds, TileKey key) {
    const TileKey low = TileKey::At(bounds.min), high = TileKey::At(bounds.max);
    return key.x >= low.x && key.x <= high.x && key.z >= low.z && key.z <= high.z;
}

}  // namespace

NavMesh::NavMesh() {
    const dtNavMeshParams params{{0, 0, 0}, kTileSize, kTileSize, kMaxTileFloors, kMaxPolygonsPerFloor};
    if (dtStatusFailed(mesh.init(&params)) || dtStatusFailed(query.init(&mesh, kSearchNodes))) {
        throw Error("the navigation mesh could not be set up");
    }
    Scenery::OnChanged() += {this, &NavMesh::ForgetScenery};
}

void NavMesh::SetHole(ObjectId owner, std::optional<Hole> hole) {
    const auto withdrawUnder = [this](const Hole& changed) {
        // Only the polygons go. The surveyed floors stay in the tile, so Prepare can cut the new
        // holes without going back to the scenery.
        for (const TileKey key : KnownTilesIn(changed.WorldBounds())) Withdraw(key);
    };
    if (const auto old = holes.extract(owner)) withdrawUnder(old.mapped());
    if (!hole) return;
    holes.emplace(owner, *hole);
    withdrawUnder(*hole);
}

void NavMesh::ForgetScenery(Bounds bounds) {
    // A tile also surveys a border outside its own square, so a change just beyond its edge counts
    // too.
    for (const TileKey key : KnownTilesIn(Around(bounds.min, bounds.max, kTileBorder))) {
        // Comes before the erasure, as Withdraw looks the tile up and throws if it is gone.
        Withdraw(key);
        tiles.erase(key);
    }
}

void NavMesh::Trim() {
    if (tiles.size() <= kTilesKept) return;
    // Everything goes at once. Polygon references held elsewhere turn invalid, which the crowd
    // notices by checking its corridors.
    for (const auto& [key, tile] : tiles) Withdraw(key);
    tiles.clear();
}

std::vector<TileKey> NavMesh::KnownTilesIn(const Bounds& bounds) const {
    std::vector<TileKey> keys;
    const TileKey last = TileKey::At(bounds.max);
    for (auto it = tiles.lower_bound(TileKey::At(bounds.min)); it != tiles.end() && it->first <= last; ++it) {
        if (Touches(bounds, it->first)) keys.push_back(it->first);
    }
    return keys;
}

void NavMesh::Withdraw(TileKey key) {
    if (!std::exchange(tiles.at(key).inMesh, false)) return;
    std::array<const dtMeshTile*, kMaxFloorsPerTile> floors{};
    const int count = std::as_const(mesh).getTilesAt(key.x, key.z, floors.data(), kMaxFloorsPerTile);
    for (const dtMeshTile* floor : std::span(floors.data(), static_cast<std::size_t>(count))) {
        mesh.removeTile(mesh.getTileRef(floor), nullptr, nullptr);
    }
}

bool NavMesh::Prepare(const Bounds& bounds) {
    Scenery::FlushChanges();
    const int before = buildCount;
    const TileKey low = TileKey::At(bounds.min), high = TileKey::At(bounds.max);
    for (TileKey key = low; key.x <= high.x; ++key.x) {
        for (key.z = low.z; key.z <= high.z; ++key.z) {
            auto found = tiles.find(key);
            if (found == tiles.end()) found = tiles.emplace(key, Tile{TileFloors(key)}).first;
            Tile& tile = found->second;
            // Marked even if the tile turns out to have no floors, so that empty ground is not
            // tried again by each search.
            if (std::exchange(tile.inMesh, true)) continue;

            std::vector<Hole> own;
            for (const auto& [owner, hole] : holes) {
                if (Touches(hole.WorldBounds(), key)) own.push_back(hole);
            }
            tile.floors.AddTo(mesh, own);
            ++buildCount;
        }
    }
    return buildCount != before;
}

std::optional<Spot> NavMesh::Nearest(Vec3 point, Vec3 extents) {
    constexpr float kWorldRadius = 1e6f;
    if (!(Length(point) + Length(extents) < kWorldRadius)) return std::nullopt;  // Also for not-a-number.
    Prepare({point - extents, point + extents});
    Spot spot{};
    // Leaves the polygon at zero when the box holds none.
    query.findNearestPoly(&point.x, &extents.x, &filter, &spot.polygon, &spot.point.x);
    return spot.polygon ? std::optional(spot) : std::nullopt;
}

std::optional<Route> NavMesh::FindRoute(const Spot& from, const Spot& to) {
    std::optional<Route> route;
    for (const float margin : kDetourMargins) {
        // Prepare stands first so that each round makes its tiles; the search is repeated only if
        // that added some. A complete route, or none at all, ends the widening, and after the last
        // margin an incomplete one is returned.
        if (Prepare(Around(from.point, to.point, margin)) || !route) route = Search(from, to);
        if (!route || route->complete) break;
    }
    return route;
}

std::optional<Route> NavMesh::Search(const Spot& from, const Spot& to) const {
    Route route{std::vector<dtPolyRef>(kLongestRoute), from.point, to.point, true};
    int count = 0;
    query.findPath(from.polygon, to.polygon, &from.point.x, &to.point.x, &filter, route.polygons.data(), &count,
                   kLongestRoute);
    if (count == 0) return std::nullopt;
    route.polygons.resize(static_cast<std::size_t>(count));
    // Detour ends a path that cannot reach the goal, or does not fit the buffer, at another
    // polygon; the route's end is then moved onto that one.
    route.complete = route.polygons.back() == to.polygon;
    if (!route.complete) query.closestPointOnPoly(route.polygons.back(), &to.point.x, &route.end.x, nullptr);
    return route;
}

std::vector<Spot> NavMesh::Corners(const Route& route) const {
    // A route of 3 polygons crosses 2 edges, so it has at most its start, 2 corners and its end; 5
    // places are enough.
    const std::size_t most = route.polygons.size() + 2;
    std::vector<Vec3> points(most);
    std::vector<dtPolyRef> entered(most);
    int count = 0;
    query.findStraightPath(&route.start.x, &route.end.x, route.polygons.data(), static_cast<int>(route.polygons.size()),
                           &points.front().x, nullptr, entered.data(), &count, static_cast<int>(most));
    std::vector<Spot> corners;
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) corners.push_back({entered[i], points[i]});
    return corners;
}

std::vector<Spot> NavMesh::Straightened(const std::vector<Spot>& corners) const {
    std::vector<Spot> kept;
    for (std::size_t from = 0; from < corners.size();) {
        kept.push_back(corners[from]);
        // Tries the farthest corner first and steps back; the next one is taken unchecked, so the
        // loop always advances. If corner 0 of 0 to 4 sees 3 but not 4, then 0, 3 and 4 are kept.
        std::size_t to = std::max(corners.size() - 1, from + 1);
        while (to > from + 1 && !IsClearBetween(corners[from], corners[to])) --to;
        from = to;
    }
    return kept;
}

bool NavMesh::IsClearBetween(const Spot& from, const Spot& to) const {
    // The ray knows no height, and could arrive on another floor.
    if (std::abs(from.point.y - to.point.y) > kClimb) return false;
    // A corner is a vertex of several polygons, and the ray has to start in the one that it runs through.
    const Vec3 nudge = Normalized(to.point - from.point) * (kCellSize / 10);
    const Vec3 start = from.point + nudge, end = to.point - nudge, extents(0, kClimb, 0);
    dtPolyRef polygon = 0;
    Vec3 nearest;
    query.findNearestPoly(&start.x, &extents.x, &filter, &polygon, &nearest.x);
    // The start has to lie straight over or under a polygon; a nearest point off to the side means
    // that the nudge has left the mesh.
    if (!polygon || SqrLength(WithY(nearest - start, 0)) > 1e-6f) return false;
    dtRaycastHit hit{};
    // Detour sets t beyond 1 when the ray meets no wall.
    return dtStatusSucceed(query.raycast(polygon, &start.x, &end.x, &filter, 0, &hit)) && hit.t > 1;
}

// Where no floor is found within reach, the point keeps its own height.
Vec3 NavMesh::OnFloor(Vec3 point) { return WithY(point, Scenery::FloorHeight(point, 2 * kClimb).value_or(point.y)); }

}  // namespace engine::navigation
