/*
 * Builds one tile of a Detour mesh from flat floors and obstacles by way of Recast. The shapes
 * near the tile are sorted into floors and obstacles, the floors become height spans, the
 * obstacles clear the spans they cover, and the rest is eroded, split into regions, traced and
 * packed into a blob. A step that fails, or a tile with nothing to walk on, ends the build with an
 * empty blob. Build changes no member, so the settings and cell counts fixed in the constructor
 * hold for every tile.
 */
#include "engine/navigation/TileBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

constexpr float kMaxSlopeDegrees = 45;
constexpr float kMaxEdgeLength = 12;  // metres
constexpr float kMaxSimplificationError = 1.3f;
constexpr int kMinRegionCells = 4;
constexpr int kMergeRegionCells = 400;
constexpr int kVertsPerPoly = 6;
/// Extra cells round the walkable radius, so that erosion at a tile's edge sees its neighbours' cells.
constexpr int kBorderPadding = 3;
constexpr unsigned short kWalkFlag = 1;

// Frees a Recast object on each way out of Build, early returns included. Copying is deleted
// because two owners would free the same object twice.
template <class T, void (*Free)(T*)>
struct Owned {
    T* value;
    explicit Owned(T* allocated) : value(allocated) {}
    Owned(const Owned&) = delete;
    ~Owned() { Free(value); }
    T& operator*() const { return *value; }
    T* operator->() const { return value; }
};

// The comparisons are strict, so a shape that only touches the edge of the area does not count.
bool Overlaps(const FootprintShape& shape, Vec2 min, Vec2 max) {
    const Vec2 low = shape.Min();
    const Vec2 high = shape.Max();
    return low.x < max.x && high.x > min.x && low.y < max.y && high.y > min.y;
}

/// The recast context, with its logging and timers off: a failed step shows as an empty tile.
class QuietContext : public rcContext {
public:
    QuietContext() : rcContext(false) {}
};

}  // namespace

// Detour allocates tile data with its own allocator, so plain delete would not match it.
void TileBlob::Free::operator()(unsigned char* data) const { dtFree(data); }

// Radius and height round up to whole cells and climb rounds down, so rounding never makes the
// agent smaller or more able. With cells of 0.25 by 0.2, a radius of 0.6 becomes 3 cells, a climb
// of 0.5 becomes 2, and the border is 6. The other members read the settings, which must therefore
// stay declared first.
TileBuilder::TileBuilder(const NavBuildSettings& chosen)
    : settings(chosen.Sane()),
      walkableRadius(static_cast<int>(std::ceil(settings.agentRadius / settings.cellSize))),
      walkableHeight(static_cast<int>(std::ceil(settings.agentHeight / settings.cellHeight))),
      walkableClimb(static_cast<int>(std::floor(settings.maxClimb / settings.cellHeight))),
      borderCells(walkableRadius + kBorderPadding) {}

// With tiles of 9.6 metres and a border of 1.5, tile 1 reaches from 8.1 to 20.7 along an axis.
void TileBuilder::TileReach(int tileX, int tileZ, Vec2& min, Vec2& max) const {
    const float tile = settings.TileSize();
    const float border = static_cast<float>(borderCells) * settings.cellSize;
    min = Vec2{static_cast<float>(tileX) * tile - border, static_cast<float>(tileZ) * tile - border};
    max = min + Vec2{tile + 2 * border};
}

TileBlob TileBuilder::Build(int tileX, int tileZ, std::span<const FootprintShape> shapes) const {
    const float cs = settings.cellSize;
    const float ch = settings.cellHeight;
    Vec2 min, max;
    TileReach(tileX, tileZ, min, max);

    std::vector<const FootprintShape*> floors, obstacles;
    float low = INFINITY, high = -INFINITY;
    for (const FootprintShape& shape : shapes) {
        if (!Overlaps(shape, min, max)) continue;
        if (shape.kind == FootprintShape::Kind::Floor) {
            floors.push_back(&shape);
            low = std::min(low, shape.yMin);
            high = std::max(high, shape.yMin);
        } else {
            obstacles.push_back(&shape);
        }
    }
    if (floors.empty()) return {};

    rcConfig config{};
    config.cs = cs;
    config.ch = ch;
    config.walkableSlopeAngle = kMaxSlopeDegrees;
    config.walkableHeight = walkableHeight;
    config.walkableClimb = walkableClimb;
    config.walkableRadius = walkableRadius;
    // Recast counts this in cells: 12 metres at 0.25 a cell is 48.
    config.maxEdgeLen = static_cast<int>(kMaxEdgeLength / cs);
    config.maxSimplificationError = kMaxSimplificationError;
    config.minRegionArea = kMinRegionCells;
    config.mergeRegionArea = kMergeRegionCells;
    config.maxVertsPerPoly = kVertsPerPoly;
    config.tileSize = settings.tileCells;
    config.borderSize = borderCells;
    // The border lies on both sides: 32 tile cells with a border of 6 make a grid of 44.
    config.width = config.height = settings.tileCells + 2 * borderCells;
    // The lowest floor lies one cell above the grid's bottom, so that its heights come out exact (see below).
    config.bmin[0] = min.x;
    config.bmin[1] = low - ch;
    config.bmin[2] = min.y;
    config.bmax[0] = max.x;
    config.bmax[1] = high + settings.agentHeight + 2 * ch;
    config.bmax[2] = max.y;

    QuietContext context;
    Owned<rcHeightfield, rcFreeHeightField> field(rcAllocHeightfield());
    if (!rcCreateHeightfield(&context, *field, config.width, config.height, config.bmin, config.bmax, cs, ch))
        return {};

    // Half a cell up, so that rounding cannot drop a floor into the cell below its own.
    std::vector<float> vertices;
    std::vector<int> triangles;
    // Traced with cells 0.2 high and the lowest floor at 0: the grid starts at -0.2, the raised
    // floor lies at 0.1, or 1.5 cells up, and its span fills cell 1 with its top at 2 cells, which
    // is 0.2.
    for (const FootprintShape* floor : floors) {
        const int first = static_cast<int>(vertices.size() / 3);
        for (const Vec2& corner : floor->corners)
            vertices.insert(vertices.end(), {corner.x, floor->yMin + ch * 0.5f, corner.y});
        // Two triangles that share the diagonal from the first corner to the third.
        triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    const std::vector<unsigned char> areas(triangles.size() / 3, RC_WALKABLE_AREA);
    if (!rcRasterizeTriangles(&context, vertices.data(), static_cast<int>(vertices.size() / 3), triangles.data(),
                              areas.data(), static_cast<int>(areas.size()), *field, walkableClimb)) {
        return {};
    }

    Owned<rcCompactHeightfield, rcFreeCompactHeightfield> compact(rcAllocCompactHeightfield());
    if (!rcBuildCompactHeightfield(&context, walkableHeight, walkableClimb, *field, *compact)) return {};
    for (const FootprintShape* obstacle : obstacles) {
        // With a base at 1, a climb of 0.4 and cells of 0.2, the lower bound is 0.8, the span top
        // of a floor at 0.6. A floor level with the obstacle's top has its span top a full cell
        // up, beyond the half cell allowed, and stays walkable.
        std::array<Vec3, 4> plan;
        for (std::size_t i = 0; i < plan.size(); ++i) plan[i] = Vec3{obstacle->corners[i].x, 0, obstacle->corners[i].y};
        // Floor spans keep the height of their top, one cell above the floor; an obstacle carves the floors from a
        // climb below its base up to its top.
        rcMarkConvexPolyArea(&context, &plan[0].x, static_cast<int>(plan.size()),
                             obstacle->yMin - settings.maxClimb + ch, obstacle->yMax + ch * 0.5f, RC_NULL_AREA,
                             *compact);
    }
    // Must follow the marking: erosion shrinks the area from whatever is already unwalkable,
    // obstacles included.
    if (!rcErodeWalkableArea(&context, walkableRadius, *compact)) return {};
    // The region step grows its regions from this field, so it has to exist first.
    if (!rcBuildDistanceField(&context, *compact)) return {};
    // Border cells are set apart here and yield no polygons; they only served the erosion.
    if (!rcBuildRegions(&context, *compact, borderCells, config.minRegionArea, config.mergeRegionArea)) return {};

    Owned<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
    if (!rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours)) return {};
    Owned<rcPolyMesh, rcFreePolyMesh> polys(rcAllocPolyMesh());
    if (!rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polys)) return {};
    if (polys->npolys == 0) return {};
    // Detour's query filter skips polygons without a flag it includes, so unflagged ones could not
    // be walked.
    for (int i = 0; i < polys->npolys; ++i) polys->flags[i] = kWalkFlag;

    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    // These three are in world units, unlike the cell counts that Recast took.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.maxClimb;
    params.tileX = tileX;
    // Detour names its second grid axis y; on the ground it is z.
    params.tileY = tileZ;
    params.cs = cs;
    params.ch = ch;
    params.buildBvTree = true;
    rcVcopy(params.bmin, polys->bmin);
    rcVcopy(params.bmax, polys->bmax);
    // The spans' tops lie a cell above the floors they stand for: lowering the tile by one cell puts the mesh at
    // floor height.
    params.bmin[1] -= ch;
    params.bmax[1] -= ch;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return {};
    TileBlob blob;
    // The blob owns the data from here on.
    blob.data.reset(data);
    blob.size = size;
    return blob;
}

}  // namespace engine
