#include "app/types/Types.h"
#include "engine/assets/TypeRegistry.h"

void AddProgressionTypes(engine::TypeRegistry& /*types*/) {}
