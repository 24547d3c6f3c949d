#include "app/types/Types.h"
#include "core/session/HotelStandIn.h"
#include "engine/assets/TypeRegistry.h"

void AddHotelTypes(engine::TypeRegistry& types) { types.Add<HotelStandIn>(); }
