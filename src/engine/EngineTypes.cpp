#include "engine/EngineTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/mesh/ModelView.h"

namespace engine {

void AddEngineTypes(TypeRegistry& types) {
    types.Add<AudioSource, AudioListener>();
    types.Add<ModelView>();
}

}  // namespace engine
