/*
 * Registers the behaviours of the hotel's venues and of the staff who serve them: parking, bar,
 * elevator, cabins, storage and supply, restaurant and resting rooms. Staff stand beside their
 * venue here, while their upgraders are registered by AddProgressionTypes.
 */
#include "app/types/Types.h"
#include "characters/items/ItemsHoldersInteractionHandler.h"
#include "characters/staff/Waiter.h"
#include "engine/assets/TypeRegistry.h"
#include "hotel/cabins/ToiletCabin.h"
#include "hotel/cabins/ToiletController.h"
#include "hotel/cabins/VendingCabin.h"
#include "hotel/cabins/VendingController.h"
#include "hotel/money/IMoneyPile.h"
#include "hotel/restaurant/OrderBubble.h"
#include "hotel/restaurant/Restaurant.h"
#include "hotel/restaurant/RestaurantTable.h"
#include "hotel/restaurant/WaiterBase.h"
#include "hotel/resting/PoolCleaner.h"
#include "hotel/resting/PoolCleanerBase.h"
#include "hotel/resting/PoolCustomerHolder.h"
#include "hotel/resting/PoolShelf.h"
#include "hotel/resting/RestPlaceBase.h"
#include "hotel/resting/RestingRoomController.h"
#include "hotel/storage/StorageRoom.h"
#include "hotel/storage/StorageShelf.h"
#include "hotel/storage/TrashBin.h"
#include "hotel/supply/Supplier.h"
#include "hotel/supply/SupplierAnimator.h"
#include "hotel/supply/SupplierBase.h"
#include "hotel/supply/SupplyManager.h"
#include "hotel/venues/BarController.h"
#include "hotel/venues/Elevator.h"
#include "hotel/venues/Parker.h"
#include "hotel/venues/ParkerBase.h"
#include "hotel/venues/Parking.h"
#include "hotel/venues/PointsFollower.h"
#include "hotel/zones/SimpleInteractiveZone.h"
#include "progression/upgrades/BaseUpgrader.h"
#include "progression/upgrades/ParkerUpgrader.h"

// Included above but registered elsewhere are ItemsHoldersInteractionHandler by AddCharacterTypes,
// SimpleInteractiveZone by AddHotelTypes and ParkerUpgrader by AddProgressionTypes.
void AddVenueTypes(engine::TypeRegistry& types) {
    types.Add<Parking, BarController, PointsFollower, ParkerBase, Parker, Elevator>();
    types.Add<ToiletCabin, VendingCabin, ToiletController, VendingController>();
    types.Add<StorageRoom, StorageShelf, TrashBin, SupplyManager, SupplierBase, Supplier, SupplierAnimator>();
    // Waiter's header lies with the characters' staff, but the type is registered here beside
    // WaiterBase. OrderLine has no header of its own name.
    types.Add<Restaurant, RestaurantTable, OrderBubble, OrderLine, WaiterBase, Waiter>();
    // PoolManager and PoolObject, from core/pool, are not part of this group; AddCoreTypes
    // registers them.
    types.Add<RestingRoomController, RestPlaceBase, PoolShelf, PoolCustomerHolder, PoolCleanerBase, PoolCleaner>();
}
