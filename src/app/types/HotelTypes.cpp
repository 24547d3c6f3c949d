#include "app/types/Types.h"
#include "engine/assets/TypeRegistry.h"

void AddHotelTypes(engine::TypeRegistry& /*types*/) {}
