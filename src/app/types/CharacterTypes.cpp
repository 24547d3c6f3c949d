#include "app/types/Types.h"
#include "engine/assets/TypeRegistry.h"

void AddCharacterTypes(engine::TypeRegistry& /*types*/) {}
