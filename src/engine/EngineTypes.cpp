#include "engine/EngineTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/audio/AudioSource.h"

namespace engine {

void AddEngineTypes(TypeRegistry& types) { types.Add<AudioSource, AudioListener>(); }

}  // namespace engine
