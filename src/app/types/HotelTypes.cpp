#include "app/types/Types.h"
#include "core/session/HotelStandIn.h"
#include "engine/assets/TypeRegistry.h"
#include "hotel/Hotel.h"
#include "hotel/reception/Concierge.h"
#include "hotel/reception/Reception.h"
#include "hotel/reception/ReceptionZone.h"

void AddHotelTypes(engine::TypeRegistry& types) {
    types.Add<HotelStandIn>();
    types.Add<Hotel, Reception, Concierge, ReceptionZone>();
}
