#include "app/types/Types.h"
#include "engine/assets/TypeRegistry.h"

void AddPlatformTypes(engine::TypeRegistry& /*types*/) {}
