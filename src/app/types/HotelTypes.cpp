#include "app/types/Types.h"
#include "engine/assets/TypeRegistry.h"
#include "hotel/Hotel.h"

void AddHotelTypes(engine::TypeRegistry& types) { types.Add<Hotel>(); }
