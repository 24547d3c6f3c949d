#pragma once

#include <string_view>
#include <vector>

#include "characters/guests/GuestSeams.h"
#include "engine/Engine.h"
#include "engine/assets/Template.h"
#include "hotel/parts/ICustomersController.h"

class Customer;
class IEvent;

/// The hotel's guest factory and dispatcher: it makes guests from the guest templates, files each served guest under
/// the hall of its room, sends it from duty to duty after each visit and finally walks it out and removes it.
class CustomersController : public engine::Behaviour, public ICustomersController {
public:
    NESTED_ENUM(CustomerDuty, None = 0, RoomRent = 1, Toilet = 2, Restaurant = 3, Vending = 4, Pool = 5, Fireplace = 6);

    static constexpr std::string_view kVipAddress = "VipCustomer";

    void OnDestroy() override;

    void Initialize(ICustomersSession& session);
    /// The hotel's way in: the guests' side of its session.
    void Initialize(engine::Ref<IHotelSession> session) override;
    void Deinitialize() override;

    /// A random regular guest, with the duties of a stay when `fillDuties`; empty when no template could be read.
    engine::Task<engine::Ref<Customer>> CreateCustomer(engine::Ref<engine::Object> parent, engine::Vec3 position,
                                                       bool fillDuties);
    engine::Task<engine::Ref<ICustomer>> CreateGuest(engine::Object* parent, engine::Vec3 position,
                                                     bool fillDuties) override;
    /// Hands the guest on as one whose room visit ended.
    void ReleaseGuestFromRoom(engine::Ref<ICustomer> customer) override;
    /// The VIP guest: no duties, and the guest-speed booster passes it by.
    engine::Task<engine::Ref<Customer>> CreateVipCustomer(engine::Ref<engine::Object> parent, engine::Vec3 position);

    /// Sends the guest on to its next duty that a venue can take, or out of the hotel. `lastDuty` is the visit that
    /// ended; it changes nothing.
    void ReleaseCustomerFromDuty(Customer& customer, CustomerDuty lastDuty);
    /// Walks the guest out through the main entrance and removes it; returns at once.
    void ReleaseCustomer(Customer& customer);
    /// Null for a guest filed under no hall.
    ICustomerHallway* GetHallwayForCustomer(const Customer& customer) const;
    /// The random test against the hotel's remote chance for that duty.
    bool ShouldSendCustomerToDuty(CustomerDuty duty) const;

    void Events_OnEmit(const IEvent& record);
    void Events_Listener(const IEvent& record);

    float CustomerSpeedRatio() const { return customerSpeedRatio; }

private:
    struct Hall {
        ICustomerHallway* hallway;
        engine::Lifeline life;
        std::vector<engine::Ref<Customer>> customers;
    };

    ICustomersSession* Session() const { return sessionLife.IsAlive() ? session : nullptr; }
    Customer& Spawn(const engine::Template& from, engine::Object* parent, engine::Vec3 position, float ratio);
    /// Whether the venue of that duty took the guest.
    bool TrySend(Customer& customer, CustomerDuty duty);
    engine::Task<> Leave(engine::Ref<Customer> customer);
    void Unsubscribe();

    /// The regular guests' templates.
    std::vector<engine::Template> customerReferences;

    std::vector<Hall> customersByHall;
    std::vector<engine::Template> customerTemplates;
    engine::Template vipCustomerTemplate;
    ICustomersSession* session = nullptr;
    engine::Lifeline sessionLife;
    float customerSpeedRatio = 1;

    DESIGNER_FIELDS(customerReferences)
};
