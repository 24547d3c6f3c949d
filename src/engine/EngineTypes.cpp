#include "engine/EngineTypes.h"

#include "engine/animation/Animator.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"

namespace engine {

void AddEngineTypes(TypeRegistry& types) {
    types.Add<AudioSource, AudioListener>();
    types.Add<Animator>();
    types.Add<Camera, CameraBrain, VirtualCamera>();
}

}  // namespace engine
