/*
 * Registers the behaviours of the hotel building: reception, zones, cleaning, rooms and their
 * furniture. The restaurant, storage, parking and other venues go through AddVenueTypes, though
 * their headers share the hotel folder.
 */
#include "app/types/Types.h"
#include "engine/assets/TypeRegistry.h"
#include "hotel/Hotel.h"
#include "hotel/cleaning/CleanerBasePoint.h"
#include "hotel/cleaning/CleaningManager.h"
#include "hotel/reception/Concierge.h"
#include "hotel/reception/Reception.h"
#include "hotel/reception/ReceptionZone.h"
#include "hotel/rooms/Apartment.h"
#include "hotel/rooms/BathroomCleaningZone.h"
#include "hotel/rooms/CleaningZone.h"
#include "hotel/rooms/Furniture.h"
#include "hotel/rooms/Hallway.h"
#include "hotel/zones/CircleFillZone.h"
#include "hotel/zones/InteractionWithZone.h"
#include "hotel/zones/LockedZone.h"
#include "hotel/zones/PlayerInZones.h"
#include "hotel/zones/SimpleInteractiveZone.h"
#include "hotel/zones/StendZone.h"
#include "hotel/zones/VirtualCameraZone.h"
#include "progression/upgrades/staff/CleanerUpgrader.h"

void AddHotelTypes(engine::TypeRegistry& types) {
    // CleanerUpgrader's header is included above, but AddProgressionTypes registers that type.
    types.Add<Hotel, Reception, Concierge, ReceptionZone>();
    types.Add<InteractionWithZone, ActivateZone, CircleFillZone, SimpleInteractiveZone, VirtualCameraZone>();
    // UnlockZone is likewise left to AddProgressionTypes.
    types.Add<StendZone, LockedZone, PlayerInZones>();
    types.Add<CleaningManager, CleanerBasePoint>();
    // Bed and BedEnterPosition have no header of their own name and come in through the others.
    types.Add<Hallway, Apartment, Furniture, Bed, BedEnterPosition, CleaningZone, BathroomCleaningZone>();
}
