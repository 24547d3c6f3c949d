#pragma once

#include <vector>

#include "hotel/rooms/Room.h"

class Apartment;
class ICabinsRoom;
class ICleanerBase;
class IHotelSession;

/// A hallway section: the area that owns the guest rooms along it, its hired cleaner's home point and its toilet
/// and vending rooms. It is open from the start when the hotel's unlock list holds its id.
class Hallway : public Room, public ICustomerHallway {
public:
    using Room::Initialize;
    /// Builds the hallway's own upgrader, then its cleaner's point, its cabin rooms and its guest rooms, in that
    /// order. The furniture of the hallway itself stays as it is.
    void Initialize(engine::Ref<IHotelSession> session);
    void Deinitialize();

    ICustomerCabins* GetCabinsControllerByType(TransferableItemType type) const override;
    /// Inactive ones included, in scene order.
    const std::vector<engine::Ref<Apartment>>& Appartments() const { return appartments; }
    /// Empty when the hallway has no cleaner.
    engine::Ref<ICleanerBase> CleanerBase() const { return cleanerBase; }

private:
    std::vector<engine::Ref<Apartment>> appartments;
    std::vector<engine::Ref<ICabinsRoom>> cabinRoomsController;
    engine::Ref<ICleanerBase> cleanerBase;
};
