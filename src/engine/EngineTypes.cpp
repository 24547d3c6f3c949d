#include "engine/EngineTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/DroppedBody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

void AddEngineTypes(TypeRegistry& types) {
    types.Add<AudioSource, AudioListener>();
    types.Add<BoxCollider>();
    types.Add<SphereCollider>();
    types.Add<CapsuleCollider>();
    types.Add<CharacterController>();
    types.Add<DroppedBody>();
}

}  // namespace engine
