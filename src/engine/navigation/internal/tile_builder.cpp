/*
 * Turns the scenery round one tile into navigation polygons in two stages. The slow one runs once,
 * when a TileFloors is made: it rasterises the colliders as solids, filters and erodes what can be
 * walked on, and splits it into layers, one for each floor. The quick one, AddTo, cuts holes into
 * copies of those layers and adds their polygons to the mesh, so it can be repeated whenever holes
 * change.
 */
#include "engine/navigation/internal/tile_builder.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourStatus.h>
#include <recastnavigation/DetourTileCacheBuilder.h>
#include <recastnavigation/Recast.h>

#include "engine/core/log.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/scenery.h"

namespace engine::navigation {
namespace {

constexpr float kCellHeight = 0.2f;
constexpr float kSteepestSlope = 45;
constexpr float kEdgeError = 1.3f;  ///< In cells.
// Scenery farther up or down is left out. The field spans about 5000 height cells, within the 8191
// that a Recast span can hold.
constexpr float kHighestScenery = 500;
// The added half rounds to the nearest cell: 8.999 becomes 9, where the bare cast would give 8.
constexpr int kHeightCells = static_cast<int>(kWalkerHeight / kCellHeight + 0.5f);
constexpr int kClimbCells = static_cast<int>(kClimb / kCellHeight + 0.5f);
constexpr int kClearanceCells = static_cast<int>(Navigation::kClearance / kCellSize);
constexpr int kBorderCells = static_cast<int>(kTileBorder / kCellSize);
constexpr int kFieldCells = kTileCells + 2 * kBorderCells;
static_assert(kBorderCells >= kClearanceCells + 3, "the border must hide the erosion of the field's own edge");

using Heightfield = std::unique_ptr<rcHeightfield, void (*)(rcHeightfield*)>;

Bounds FieldBounds(TileKey key) {
    const Vec3 corner = Vec3(key.x, 0, key.z) * kTileSize;
    // Half a cell down, so that a floor at a round height does not lie on the line between two cells.
    return {corner + Vec3(-kTileBorder, -kHighestScenery - kCellHeight / 2, -kTileBorder),
            corner + Vec3(kTileSize + kTileBorder, kHighestScenery, kTileSize + kTileBorder)};
}

Heightfield MakeField(rcContext& context, const Bounds& bounds) {
    Heightfield field(rcAllocHeightfield(), rcFreeHeightField);
    rcCreateHeightfield(&context, *field, kFieldCells, kFieldCells, &bounds.min.x, &bounds.max.x, kCellSize,
                        kCellHeight);
    return field;
}

/// Recast knows only surfaces, and would find a floor inside every house. A collider is convex, so each of its columns
/// is filled from its lowest span to its highest.
void AddSolid(rcContext& context, const std::vector<Vec3>& surface, const Bounds& bounds, rcHeightfield& field) {
    // Each collider gets a shell of its own. In the shared field, filling from lowest to highest
    // would also close the space between a floor and a bridge above it.
    const Heightfield shell = MakeField(context, bounds);
    const float leastUp = std::cos(kSteepestSlope * kDegToRad);
    for (std::size_t i = 0; i + 2 < surface.size(); i += 3) {
        const Vec3 &a = surface[i], &b = surface[i + 1], &c = surface[i + 2];
        // The winding decides which way a triangle faces: an underside has a normal with negative
        // y and is not walkable. The limit is the cosine of 45 degrees, about 0.707.
        const bool walkable = Normalized(Cross(b - a, c - a)).y >= leastUp;
        rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, *shell, 1);
    }
    for (int cell = 0; cell < kFieldCells * kFieldCells; ++cell) {
        const rcSpan* bottom = shell->spans[cell];
        if (!bottom) continue;
        const rcSpan* top = bottom;
        while (top->next) top = top->next;
        // Both fields share bounds and cell size, so the column index fits both. Spans from 10 to
        // 11 and 40 to 41 become one from 10 to 41, walkable if the top one was.
        rcAddSpan(&context, field, cell % kFieldCells, cell / kFieldCells, bottom->smin, top->smax, top->area, 1);
    }
}

/// One floor as the tile cache's builder wants it, with cells of its own to cut holes in.
class Floor {
public:
    // Heights and connections are read straight from the source, which must outlive the floor.
    // Areas are copied because Cut writes to them, and the source has to stay whole for later
    // builds.
    explicit Floor(const rcHeightfieldLayer& source)
        : source(source), areas(source.areas, source.areas + kTileCells * kTileCells), regions(areas.size()) {
        header.width = header.height = kTileCells;
        layer = {&header, 0, source.heights, areas.data(), source.cons, regions.data()};
    }
    // The layer points into this object's own header and vectors, so a copy would point into the
    // original.
    Floor(const Floor&) = delete;

    void Cut(const Hole& hole) {
        // The hole is given by its middle, while Detour expects the foot of the cylinder.
        const Vec3 base = hole.center - kUp * (kWalkerHeight / 2);
        dtMarkCylinderArea(layer, source.bmin, kCellSize, kCellHeight, &base.x, hole.radius, kWalkerHeight,
                           DT_TILECACHE_NULL_AREA);
    }

    bool AddTo(dtNavMesh& mesh, TileKey key, int index) {
        dtTileCacheAlloc memory;
        dtTileCacheContourSet* contours = dtAllocTileCacheContourSet(&memory);
        dtTileCachePolyMesh* polygons = dtAllocTileCachePolyMesh(&memory);
        // Each stage feeds on the one before, and the chain stops at the first failure. A floor
        // that holes have cut away completely has no polygons, which counts as success.
        const bool added =
            dtStatusSucceed(dtBuildTileCacheRegions(&memory, layer, kClimbCells)) &&
            dtStatusSucceed(dtBuildTileCacheContours(&memory, layer, kClimbCells, kEdgeError, *contours)) &&
            dtStatusSucceed(dtBuildTileCachePolyMesh(&memory, *contours, *polygons)) &&
            (polygons->npolys == 0 || AddPolygons(mesh, *polygons, key, index));
        dtFreeTileCachePolyMesh(&memory, polygons);
        dtFreeTileCacheContourSet(&memory, contours);
        return added;
    }

private:
    bool AddPolygons(dtNavMesh& mesh, dtTileCachePolyMesh& polygons, TileKey key, int index) const {
        std::fill_n(polygons.flags, polygons.npolys, 1);  // A filter passes no polygon without a flag.
        dtNavMeshCreateParams params{};
        params.verts = polygons.verts;
        params.vertCount = polygons.nverts;
        params.polys = polygons.polys;
        params.polyAreas = polygons.areas;
        params.polyFlags = polygons.flags;
        params.polyCount = polygons.npolys;
        params.nvp = DT_VERTS_PER_POLYGON;
        params.walkableHeight = kWalkerHeight;
        params.walkableRadius = Navigation::kClearance;
        params.walkableClimb = kClimb;
        params.tileX = key.x;
        params.tileY = key.z;
        // Tells the floors at the same x and z apart.
        params.tileLayer = index;
        params.cs = kCellSize;
        params.ch = kCellHeight;
        std::copy_n(source.bmin, 3, params.bmin);
        std::copy_n(source.bmax, 3, params.bmax);

        unsigned char* data = nullptr;
        int size = 0;
        if (!dtCreateNavMeshData(&params, &data, &size)) return false;
        // With this flag the mesh owns the data once it is added; after a failure it is still ours
        // to free.
        if (dtStatusSucceed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) return true;
        dtFree(data);
        return false;
    }

    const rcHeightfieldLayer& source;
    std::vector<unsigned char> areas;
    std::vector<unsigned char> regions;
    dtTileCacheLayerHeader header{};
    dtTileCacheLayer layer{};
};

}  // namespace

TileFloors::TileFloors(TileKey key) : key(key), floors(rcAllocHeightfieldLayerSet(), rcFreeHeightfieldLayerSet) {
    const Bounds bounds = FieldBounds(key);
    const std::vector<std::vector<Vec3>> surfaces = Scenery::SurfacesIn(bounds);
    // The layer set stays empty, and AddTo then has nothing to add.
    if (surfaces.empty()) return;

    rcContext context(false);
    const Heightfield field = MakeField(context, bounds);
    for (const std::vector<Vec3>& surface : surfaces) AddSolid(context, surface, bounds, *field);
    // Low obstacles become walkable first; the second filter then takes away whatever lacks
    // headroom, those included.
    rcFilterLowHangingWalkableObstacles(&context, kClimbCells, *field);
    rcFilterWalkableLowHeightSpans(&context, kHeightCells, *field);

    const std::unique_ptr<rcCompactHeightfield, void (*)(rcCompactHeightfield*)> open(rcAllocCompactHeightfield(),
                                                                                      rcFreeCompactHeightfield);
    // Erosion keeps the walkable area kClearanceCells away from walls, and the layers leave out
    // the border.
    const bool surveyed = rcBuildCompactHeightfield(&context, kHeightCells, kClimbCells, *field, *open) &&
                          rcErodeWalkableArea(&context, kClearanceCells, *open) &&
                          rcBuildHeightfieldLayers(&context, *open, kBorderCells, kHeightCells, *floors);
    if (!surveyed) Log::Fault("the scenery of a navigation tile is too intricate");
}

void TileFloors::AddTo(dtNavMesh& mesh, std::span<const Hole> holes) const {
    for (int index = 0; index < floors->nlayers; ++index) {
        Floor floor(floors->layers[index]);
        // The cuts go into the floor's own copy, so a later call with fewer holes gets the ground
        // back.
        for (const Hole& hole : holes) floor.Cut(hole);
        if (!floor.AddTo(mesh, key, index)) Log::Fault("a navigation tile could not be built");
    }
}

}  // namespace engine::navigation
