#pragma once

#include <memory>

#include "engine/Engine.h"
#include "engine/navigation/NavMesh.h"

namespace engine {

/// The walkable surface of a scene, built from the running footprints of that scene. Agents walk it and the queries
/// search it; one surface runs at a time.
class NavSurface : public Behaviour {
public:
    NavSurface();
    ~NavSurface() override;

    void OnEnable() override;
    void OnDisable() override;

    /// Rebuilds, over the coming frames, the tiles whose footprints changed since they were last built or asked for.
    /// Finishes when they all stand; a rebuild asked for while another runs is merged with it. Agents keep walking
    /// their paths meanwhile, and those whose paths cross a rebuilt tile plan again once it is done.
    Task<> Rebuild();

    /// Null until the first rebuild.
    NavMesh* Mesh() const { return mesh.get(); }

    float cellSize;
    float cellHeight;
    int tileCells;
    float agentRadius;
    float agentHeight;
    float maxClimb;
    int tilesPerFrame;

private:
    std::unique_ptr<NavMesh> mesh;

    DESIGNER_FIELDS(cellSize, cellHeight, tileCells, agentRadius, agentHeight, maxClimb, tilesPerFrame)
};

}  // namespace engine
