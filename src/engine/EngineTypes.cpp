#include "engine/EngineTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavSurface.h"
#include "engine/navigation/WalkableArea.h"

namespace engine {

void AddEngineTypes(TypeRegistry& types) {
    types.Add<AudioSource, AudioListener>();
    types.Add<NavSurface, WalkableArea, NavObstacle, NavAgent>();
}

}  // namespace engine
