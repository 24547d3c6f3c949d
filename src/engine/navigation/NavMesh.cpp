/*
 * Keeps a Detour mesh in step with a set of footprints and answers path and position queries on
 * it. Request sums the footprints' hashes per tile and queues the tiles whose sum differs from
 * what is built or already queued. Step, called once a frame, builds from that queue, swaps the
 * tiles in and hands back the requests that have nothing left to wait for. The queries read
 * whatever tiles are in place at that moment, so they also work between steps of a rebuild.
 */
#include "engine/navigation/NavMesh.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cfloat>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {

namespace {

// 10 bits of tiles and 12 of polygons leave the 10 bits of salt that 32-bit references need.
constexpr int kMaxTiles = 1 << 10;
constexpr int kMaxPolysPerTile = 1 << 12;
constexpr int kSearchNodes = 4096;
// A corridor cut off at this length no longer ends in the goal's polygon, so FindPath reports it
// as partial.
constexpr int kMaxPathPolys = 1024;
constexpr int kMaxCorners = 256;
constexpr int kMaxVisited = 16;

/// Spreads a shape's hash over all bits, so that a tile's sum of them changes with any one shape.
std::uint64_t Spread(std::uint64_t value) {
    value += 0x9E3779B97F4A7C15ull;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
    return value ^ (value >> 31);
}

bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Detour takes a point as three floats in a row, so these rely on x, y and z lying side by side in
// Vec3.
const float* In(const Vec3& v) { return &v.x; }
float* Out(Vec3& v) { return &v.x; }

}  // namespace

// The builder gets the corrected member, not the caller's values, which relies on settings being
// declared before builder.
NavMesh::NavMesh(const NavBuildSettings& chosen)
    : settings(chosen.Sane()),
      builder(settings),
      mesh(dtAllocNavMesh(), &dtFreeNavMesh),
      query(dtAllocNavMeshQuery(), &dtFreeNavMeshQuery),
      filter(std::make_unique<dtQueryFilter>()) {
    // The origin stays at zero, so tile (0, 0) starts at the world's origin, as the divisions in
    // Request assume.
    dtNavMeshParams params{};
    params.tileWidth = params.tileHeight = settings.TileSize();
    params.maxTiles = kMaxTiles;
    params.maxPolys = kMaxPolysPerTile;
    if (dtStatusFailed(mesh->init(&params)) || dtStatusFailed(query->init(mesh.get(), kSearchNodes))) {
        Log::Error("The navigation mesh could not be set up");
    }
}

NavMesh::~NavMesh() {
    // Done in the body, while the members still exist, because awaiters go on inside Complete.
    for (Waiter& waiter : waiters) waiter.completion.Complete();
}

Task<> NavMesh::Request(std::vector<FootprintShape> shapes) {
    // One copy is shared by all the tiles this call queues, and lives until the last of them is
    // built or replaced.
    const auto snapshot = std::make_shared<const std::vector<FootprintShape>>(std::move(shapes));
    const float tile = settings.TileSize();
    Vec2 reachMin, reachMax;
    builder.TileReach(0, 0, reachMin, reachMax);
    // Tile (0, 0) begins at 0, so its reach below 0 is the border that a build reads beyond its
    // tile.
    const float border = -reachMin.x;

    std::unordered_map<TileKey, std::uint64_t> wanted;
    std::unordered_set<TileKey> withFloor;
    for (const FootprintShape& shape : *snapshot) {
        const Vec2 low = shape.Min(), high = shape.Max();
        if (!(high.x > low.x && high.y > low.y)) continue;  // no area, or not a number
        const std::uint64_t hash = Spread(shape.Hash());
        // Footprints in a tile's border count for it too. With 4.8 m tiles and a border of 0.4 m,
        // a box from x = 4.9 to 6 gives floor(4.5 / 4.8) = 0 and floor(6.4 / 4.8) = 1, so both
        // tiles depend on it.
        const int x0 = static_cast<int>(std::floor((low.x - border) / tile));
        const int x1 = static_cast<int>(std::floor((high.x + border) / tile));
        const int z0 = static_cast<int>(std::floor((low.y - border) / tile));
        const int z1 = static_cast<int>(std::floor((high.y + border) / tile));
        if (static_cast<std::int64_t>(x1 - x0 + 1) * (z1 - z0 + 1) > kMaxTiles) {
            Log::Error("A navigation footprint covers more tiles than a mesh can hold");
            continue;
        }
        for (int x = x0; x <= x1; ++x) {
            for (int z = z0; z <= z1; ++z) {
                // A sum does not depend on the order of the footprints, and two equal ones add up
                // where an xor would cancel them.
                wanted[KeyOf(x, z)] += hash;
                if (shape.kind == FootprintShape::Kind::Floor) withFloor.insert(KeyOf(x, z));
            }
        }
    }

    // Built and queued tiles are included so that those no footprint touches any more get the
    // target 0 and are emptied. A key may come up twice; the second time its queued hash already
    // equals the target.
    std::vector<TileKey> candidates;
    candidates.reserve(wanted.size() + built.size() + queue.size());
    for (const auto& [key, hash] : wanted) candidates.push_back(key);
    for (const auto& [key, hash] : built) candidates.push_back(key);
    for (const auto& [key, job] : queue) candidates.push_back(key);
    for (TileKey key : candidates) {
        // A tile with obstacles but no floor is as empty as one with nothing; 0 is kept for empty tiles.
        std::uint64_t target = withFloor.contains(key) ? wanted[key] : 0;
        if (withFloor.contains(key) && target == 0) target = 1;
        const auto queued = queue.find(key);
        const auto done = built.find(key);
        const std::uint64_t current =
            queued != queue.end() ? queued->second.hash : (done != built.end() ? done->second : 0);
        // A tile that is queued and then wanted as it was built is queued again, not dropped:
        // waiters let go of a tile only when Step has built it.
        if (target != current) queue[key] = Queued{snapshot, target};
    }

    // Waits for the whole queue, including tiles that earlier requests put there.
    Waiter waiter;
    for (const auto& [key, job] : queue) waiter.tiles.insert(key);
    Task<> task = waiter.completion.GetTask();
    if (waiter.tiles.empty()) {
        waiter.completion.Complete();
    } else {
        waiters.push_back(std::move(waiter));
    }
    return task;
}

NavMesh::StepResult NavMesh::Step() {
    StepResult result;
    for (int i = 0; i < settings.tilesPerFrame && !queue.empty(); ++i) {
        // Taking the node out keeps the job alive for the build while the queue no longer holds
        // it.
        auto node = queue.extract(queue.begin());
        BuildTile(node.key(), node.mapped());
        Vec2 min, max;
        builder.TileReach(XOf(node.key()), ZOf(node.key()), min, max);
        batch.emplace_back(min, max);
        for (Waiter& waiter : waiters) waiter.tiles.erase(node.key());
    }
    for (auto waiter = waiters.begin(); waiter != waiters.end();) {
        if (!waiter->tiles.empty()) {
            ++waiter;
            continue;
        }
        result.finished.push_back(waiter->completion);
        waiter = waiters.erase(waiter);
    }
    // The batch gathers over several frames: ten tiles at four a frame are all reported by the
    // third step, and the first two report none.
    if (queue.empty()) result.settled = std::move(batch), batch.clear();
    return result;
}

void NavMesh::BuildTile(TileKey key, const Queued& job) {
    const int x = XOf(key), z = ZOf(key);
    TileBlob blob;
    if (job.hash != 0) blob = builder.Build(x, z, *job.shapes);
    // Detour refuses a tile at a place that is taken, so the old one goes first. With a hash of 0
    // nothing follows it.
    if (const dtTileRef old = mesh->getTileRefAt(x, z, 0)) {
        mesh->removeTile(old, nullptr, nullptr);
        --tileCount;
    }
    if (blob) {
        // With the flag, the mesh frees the data when the tile goes; if it refuses the tile, the data is still ours.
        unsigned char* data = blob.data.release();
        if (dtStatusSucceed(mesh->addTile(data, blob.size, DT_TILE_FREE_DATA, 0, nullptr))) {
            ++tileCount;
        } else {
            dtFree(data);
            Log::Error("The navigation mesh is full: a tile was left out");
        }
    }
    if (job.hash != 0) {
        // Recorded even if the build gave no data, so that the same footprints do not queue the
        // tile again.
        built[key] = job.hash;
    } else {
        built.erase(key);
    }
    ++version;
}

std::optional<Vec3> NavMesh::Nearest(Vec3 point, Vec3 halfExtents, PolyRef* poly) const {
    // Cleared first, so that the caller reads 0 on every failure.
    if (poly) *poly = 0;
    if (!Finite(point) || !Finite(halfExtents)) return std::nullopt;
    dtPolyRef found = 0;
    Vec3 nearest = point;
    query->findNearestPoly(In(point), In(halfExtents), filter.get(), &found, Out(nearest));
    // The search takes every polygon whose bounds meet the box, and their nearest points may lie outside it.
    if (found && glm::any(glm::greaterThan(glm::abs(nearest - point), halfExtents))) found = 0;
    if (poly) *poly = found;
    if (!found) return std::nullopt;
    return nearest;
}

bool NavMesh::Contains(Vec3 point, float tolerance) const {
    // By distance rather than by the point's being over a polygon, which fails on the seams between tiles.
    const std::optional<Vec3> nearest = Nearest(point, Vec3{tolerance});
    // Nearest searches a box, whose corners lie further away than the tolerance: an offset of 0.1
    // along each axis is about 0.17 in all.
    return nearest && glm::distance(*nearest, point) <= tolerance;
}

NavPath NavMesh::FindPath(Vec3 from, Vec3 to, Vec3 snap) const {
    NavPath path;
    PolyRef startPoly = 0, endPoly = 0;
    const std::optional<Vec3> start = Nearest(from, snap, &startPoly);
    const std::optional<Vec3> goal = Nearest(to, snap, &endPoly);
    if (!start || !goal) return path;

    dtPolyRef polys[kMaxPathPolys];
    int polyCount = 0;
    const dtStatus status =
        query->findPath(startPoly, endPoly, In(*start), In(*goal), filter.get(), polys, &polyCount, kMaxPathPolys);
    if (dtStatusFailed(status) || polyCount == 0) return path;
    Vec3 end = *goal;
    path.status = PathStatus::Complete;
    // The goal's polygon was not reached, so the path ends at the point of the last polygon that
    // is closest to the goal.
    if (polys[polyCount - 1] != endPoly || dtStatusDetail(status, DT_PARTIAL_RESULT)) {
        path.status = PathStatus::Partial;
        query->closestPointOnPoly(polys[polyCount - 1], In(*goal), Out(end), nullptr);
    }

    Vec3 corners[kMaxCorners];
    int cornerCount = 0;
    const dtStatus straight = query->findStraightPath(In(*start), In(end), polys, polyCount, Out(corners[0]), nullptr,
                                                      nullptr, &cornerCount, kMaxCorners);
    if (dtStatusFailed(straight) || cornerCount == 0) {
        path.status = PathStatus::Invalid;
        return path;
    }
    // The corners that did fit are still a usable start of the way.
    if (dtStatusDetail(straight, DT_BUFFER_TOO_SMALL)) path.status = PathStatus::Partial;
    path.corners.assign(corners, corners + cornerCount);
    Straighten(path.corners);
    return path;
}

void NavMesh::Straighten(std::vector<Vec3>& corners) const {
    // The corridor is searched between the middles of polygon edges, so near the seams of tiles it can bend where a
    // straight line is free; a line of sight past a corner drops it.
    std::vector<Vec3> kept{corners.front()};
    // Sight is tested from the last corner kept, not from the one before. For A, B, C, D with A to
    // C free and A to D blocked, B is dropped and C stays. The list must not be empty.
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        if (!InSight(kept.back(), corners[i + 1])) kept.push_back(corners[i]);
    }
    if (corners.size() > 1) kept.push_back(corners.back());
    corners = std::move(kept);
}

bool NavMesh::InSight(Vec3 from, Vec3 to) const {
    PolyRef start = 0;
    // With no polygon to start from, sight counts as blocked, which keeps the corner.
    if (!Nearest(from, Vec3{settings.cellSize}, &start)) return false;
    float hit = 0;
    Vec3 normal;
    const dtStatus status =
        query->raycast(start, In(from), In(to), filter.get(), &hit, Out(normal), nullptr, nullptr, 0);
    // Detour sets the hit to FLT_MAX when the ray reaches its end without meeting a wall.
    return dtStatusSucceed(status) && hit == FLT_MAX;
}

Vec3 NavMesh::MoveAlong(Vec3 from, Vec3 to) const {
    PolyRef start = 0;
    const Vec3 reach{settings.agentRadius + settings.cellSize, settings.agentHeight,
                     settings.agentRadius + settings.cellSize};
    if (!Nearest(from, reach, &start)) return to;  // off the mesh: nothing to keep it on
    dtPolyRef visited[kMaxVisited];
    int visitedCount = 0;
    Vec3 result = to;
    if (dtStatusFailed(query->moveAlongSurface(start, In(from), In(to), filter.get(), Out(result), visited,
                                               &visitedCount, kMaxVisited)) ||
        visitedCount == 0) {
        // When the slide fails, the agent stays where it was.
        return from;
    }
    // moveAlongSurface does not put its result at the surface's height, so the height is read from
    // the last polygon visited; if that fails, y stays as it came.
    float height = result.y;
    if (dtStatusSucceed(query->getPolyHeight(visited[visitedCount - 1], In(result), &height))) result.y = height;
    return result;
}

}  // namespace engine
