#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/async/Task.h"
#include "engine/navigation/FootprintShape.h"
#include "engine/navigation/NavBuildSettings.h"
#include "engine/navigation/NavPath.h"
#include "engine/navigation/TileBuilder.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

/// A tiled navigation mesh and the queue of tiles waiting to be rebuilt. A request compares the footprints with those
/// each tile was last built (or queued) with and queues only the tiles that differ; a newer request for a queued tile
/// replaces the older one, so overlapping rebuilds merge and none is lost. Tiles are swapped one at a time, so the
/// mesh stays whole while a rebuild runs.
class NavMesh {
public:
    using PolyRef = std::uint32_t;

    explicit NavMesh(const NavBuildSettings& settings);
    NavMesh(const NavMesh&) = delete;
    /// Finishes the rebuilds still waiting: they will not happen.
    ~NavMesh();

    const NavBuildSettings& Settings() const { return settings; }

    /// Finished once every tile that was queued at the time of the call has been built.
    Task<> Request(std::vector<FootprintShape> shapes);
    /// What one frame's step did.
    struct StepResult {
        /// The ground-plane boxes of the tiles replaced, once their whole batch is done: paths through them may have
        /// changed.
        std::vector<std::pair<Vec2, Vec2>> settled;
        /// Requests to finish once the caller is done with the mesh, because their awaiters go on inside Complete.
        std::vector<Completion<>> finished;
    };
    /// Builds up to the settings' number of queued tiles.
    StepResult Step();
    bool IsBuilding() const { return !queue.empty(); }
    bool IsEmpty() const { return tileCount == 0; }
    /// Counts the tiles built, or emptied, since the mesh began.
    std::uint64_t Version() const { return version; }

    /// The nearest point of the mesh within `halfExtents` of `point` along each axis.
    std::optional<Vec3> Nearest(Vec3 point, Vec3 halfExtents, PolyRef* poly = nullptr) const;
    /// Whether the mesh passes within `tolerance` of `point`.
    bool Contains(Vec3 point, float tolerance) const;
    /// The goal is snapped to the mesh within `snap` along each axis; a goal that cannot be reached gives a partial
    /// path to the nearest point that can.
    NavPath FindPath(Vec3 from, Vec3 to, Vec3 snap) const;
    /// Slides from `from` toward `to` along the mesh, and returns where it got to.
    Vec3 MoveAlong(Vec3 from, Vec3 to) const;

private:
    using TileKey = std::int64_t;
    struct Queued {
        std::shared_ptr<const std::vector<FootprintShape>> shapes;
        std::uint64_t hash = 0;
    };
    struct Waiter {
        Completion<> completion;
        std::unordered_set<TileKey> tiles;
    };

    static TileKey KeyOf(int x, int z) { return (static_cast<std::int64_t>(x) << 32) | static_cast<std::uint32_t>(z); }
    static int XOf(TileKey key) { return static_cast<int>(key >> 32); }
    static int ZOf(TileKey key) { return static_cast<int>(static_cast<std::uint32_t>(key)); }

    void BuildTile(TileKey key, const Queued& job);
    void Straighten(std::vector<Vec3>& corners) const;
    bool InSight(Vec3 from, Vec3 to) const;

    NavBuildSettings settings;
    TileBuilder builder;
    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> mesh;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query;
    std::unique_ptr<dtQueryFilter> filter;
    /// The hash each tile was last built with; an empty tile has hash 0 and no entry.
    std::unordered_map<TileKey, std::uint64_t> built;
    /// Ordered, so that tiles are built in the same order on every run.
    std::map<TileKey, Queued> queue;
    std::vector<Waiter> waiters;
    std::vector<std::pair<Vec2, Vec2>> batch;
    int tileCount = 0;
    std::uint64_t version = 0;
};

}  // namespace engine
