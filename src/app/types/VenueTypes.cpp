#include "app/types/Types.h"
#include "engine/assets/TypeRegistry.h"
#include "hotel/money/IMoneyPile.h"
#include "hotel/venues/BarController.h"
#include "hotel/venues/Elevator.h"
#include "hotel/venues/Parker.h"
#include "hotel/venues/ParkerBase.h"
#include "hotel/venues/Parking.h"
#include "hotel/venues/PointsFollower.h"
#include "hotel/zones/SimpleInteractiveZone.h"
#include "progression/upgrades/BaseUpgrader.h"
#include "progression/upgrades/ParkerUpgrader.h"

void AddVenueTypes(engine::TypeRegistry& types) {
    types.Add<Parking, BarController, PointsFollower, ParkerBase, Parker, Elevator>();
}
