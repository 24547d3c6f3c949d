#include "app/types/Types.h"
#include "core/audio/SoundWrapper.h"
#include "core/audio/SoundsManager.h"
#include "engine/assets/TypeRegistry.h"

void AddCoreTypes(engine::TypeRegistry& types) { types.Add<SoundWrapper, tzk::SoundsManager>(); }
