#include "app/types/Types.h"
#include "engine/assets/TypeRegistry.h"

void AddCoreTypes(engine::TypeRegistry& /*types*/) {}
