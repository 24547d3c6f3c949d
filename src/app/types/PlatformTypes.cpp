#include "app/types/Types.h"
#include "engine/assets/TypeRegistry.h"
#include "platform/SDKManager.h"

void AddPlatformTypes(engine::TypeRegistry& types) { types.Add<QV::SDKManager>(); }
