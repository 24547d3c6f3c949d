#include "app/types/Types.h"
#include "characters/items/ItemsHoldersInteractionHandler.h"
#include "characters/staff/Waiter.h"
#include "engine/assets/TypeRegistry.h"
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

void AddVenueTypes(engine::TypeRegistry& types) {
    types.Add<Restaurant>();
    types.Add<RestaurantTable>();
    types.Add<OrderBubble>();
    types.Add<OrderLine>();
    types.Add<WaiterBase>();
    types.Add<Waiter>();
    types.Add<RestingRoomController>();
    types.Add<RestPlaceBase>();
    types.Add<PoolShelf>();
    types.Add<PoolCustomerHolder>();
    types.Add<PoolCleanerBase>();
    types.Add<PoolCleaner>();
}
