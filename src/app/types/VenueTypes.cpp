#include "app/types/Types.h"
#include "engine/assets/TypeRegistry.h"

void AddVenueTypes(engine::TypeRegistry& /*types*/) {}
