#include "engine/navigation/NavSurface.h"

#include "engine/navigation/NavigationWorld.h"

namespace engine {

namespace {
const NavBuildSettings kDefaults;
}

NavSurface::NavSurface()
    : cellSize(kDefaults.cellSize),
      cellHeight(kDefaults.cellHeight),
      tileCells(kDefaults.tileCells),
      agentRadius(kDefaults.agentRadius),
      agentHeight(kDefaults.agentHeight),
      maxClimb(kDefaults.maxClimb),
      tilesPerFrame(kDefaults.tilesPerFrame) {}

NavSurface::~NavSurface() {
    // The rebuilds still waiting finish as the mesh goes, and their awaiters go on at once: by then there must be no
    // mesh for them to find.
    const std::unique_ptr<NavMesh> doomed = std::move(mesh);
}

void NavSurface::OnEnable() { Service<NavigationWorld>().AddSurface(*this); }

void NavSurface::OnDisable() { Service<NavigationWorld>().RemoveSurface(*this); }

Task<> NavSurface::Rebuild() {
    if (!IsRunning()) {
        Log::Error(fmt::format("The navigation surface {} is not running, so it cannot rebuild", GetObject().Path()));
        return {};
    }
    if (!mesh) {
        // The settings are read once: a mesh keeps the tile grid that it began with.
        mesh = std::make_unique<NavMesh>(
            NavBuildSettings{cellSize, cellHeight, tileCells, agentRadius, agentHeight, maxClimb, tilesPerFrame});
    }
    return mesh->Request(Service<NavigationWorld>().ShapesIn(GetObject().SceneName()));
}

}  // namespace engine
