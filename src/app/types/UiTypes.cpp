#include "app/types/Types.h"
#include "engine/assets/TypeRegistry.h"

void AddUiTypes(engine::TypeRegistry& /*types*/) {}
