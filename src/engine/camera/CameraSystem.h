#pragma once

#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class CameraBrain;
class VirtualCamera;

/// Keeps the enabled virtual cameras and the brains, and in Phase::Cameras moves the virtual cameras to their targets
/// and then lets the brains show the live one. Reached as Service<CameraSystem>().
class CameraSystem {
public:
    CameraSystem();
    CameraSystem(const CameraSystem&) = delete;

    void Add(VirtualCamera& camera);
    void Remove(VirtualCamera& camera);
    void Add(CameraBrain& brain);
    void Remove(CameraBrain& brain);

    /// The highest priority, and among equals the one enabled last; null when none is enabled.
    VirtualCamera* Live() const;

private:
    void Step();

    std::vector<VirtualCamera*> cameras;
    std::vector<CameraBrain*> brains;
    std::uint64_t enableCount = 0;
};

}  // namespace engine
