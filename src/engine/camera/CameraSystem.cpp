/*
 * Keeps plain pointers to cameras and brains, which add and remove themselves as they are enabled
 * and disabled. Step moves the virtual cameras before the brains, so the brains copy poses of the
 * same frame. Live ranks the cameras by priority and by the count that Add stamps on them.
 */
#include "engine/camera/CameraSystem.h"

#include <fmt/core.h>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"

namespace engine {

CameraSystem::CameraSystem() {
    // The callback holds `this`, so the system must stay alive at this address for as long as the
    // phase can run.
    Application::Current().AddSystem(Phase::Cameras, [this] { Step(); });
}

void CameraSystem::Add(VirtualCamera& camera) {
    // Stamped before the duplicate check: adding a listed camera again makes it the newest without
    // a second entry.
    camera.enabledAt = ++enableCount;
    if (std::find(cameras.begin(), cameras.end(), &camera) == cameras.end()) cameras.push_back(&camera);
}

void CameraSystem::Remove(VirtualCamera& camera) { std::erase(cameras, &camera); }

void CameraSystem::Add(CameraBrain& brain) {
    if (std::find(brains.begin(), brains.end(), &brain) == brains.end()) brains.push_back(&brain);
}

void CameraSystem::Remove(CameraBrain& brain) { std::erase(brains, &brain); }

VirtualCamera* CameraSystem::Live() const {
    VirtualCamera* live = nullptr;
    for (VirtualCamera* camera : cameras) {
        // Priorities 10, 20 and 20, enabled in that order, give the third. Stamps differ, so list
        // order never decides.
        if (!live || camera->priority > live->priority ||
            (camera->priority == live->priority && camera->enabledAt > live->enabledAt)) {
            live = camera;
        }
    }
    return live;
}

void CameraSystem::Step() {
    // Copies, because a hook may switch a camera while the list is walked.
    for (VirtualCamera* camera : std::vector(cameras)) {
        // A pointer in the copy may belong to a camera already removed, so it is looked up before
        // it is used.
        if (std::find(cameras.begin(), cameras.end(), camera) == cameras.end()) continue;
        try {
            camera->UpdatePose();
        } catch (...) {
            // A camera that throws is logged and the others still move.
            Log::Exception(fmt::format("{}: VirtualCamera", camera->GetObject().Path()));
        }
    }
    for (CameraBrain* brain : std::vector(brains)) {
        if (std::find(brains.begin(), brains.end(), brain) == brains.end()) continue;
        try {
            brain->Show(Live());
        } catch (...) {
            Log::Exception(fmt::format("{}: CameraBrain", brain->GetObject().Path()));
        }
    }
}

}  // namespace engine
