#include "engine/EngineTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/UiTypes.h"

namespace engine {

void AddEngineTypes(TypeRegistry& types) {
    types.Add<AudioSource, AudioListener>();
    AddUiTypes(types);
}

}  // namespace engine
