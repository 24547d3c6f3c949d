#include "engine/EngineTypes.h"

#include "engine/animation/Animator.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavSurface.h"
#include "engine/navigation/WalkableArea.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/DroppedBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/mesh/ModelView.h"

namespace engine {

void AddEngineTypes(TypeRegistry& types) {
    types.Add<AudioSource, AudioListener>();
    types.Add<BoxCollider>();
    types.Add<SphereCollider>();
    types.Add<CapsuleCollider>();
    types.Add<CharacterController>();
    types.Add<DroppedBody>();
    types.Add<Animator>();
    types.Add<Camera, CameraBrain, VirtualCamera>();
    types.Add<NavSurface, WalkableArea, NavObstacle, NavAgent>();
    types.Add<ModelView>();
}

}  // namespace engine
