#include "app/types/Types.h"
#include "engine/assets/TypeRegistry.h"

void AddOfferTypes(engine::TypeRegistry& /*types*/) {}
