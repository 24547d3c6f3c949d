/*
 * Makes guests and steers each one through a stay until it is destroyed. Creation loads templates
 * on first need, spawns the guest and gives it a shuffled list of duties. A served event files the
 * guest under the hall of its room, and that filing later decides which toilets and vending
 * machines it can use. Whenever a visit ends, the guest comes back through
 * ReleaseCustomerFromDuty, which works down the list until a venue takes it or the list runs out
 * and it walks out. The session is reached through Session(), which checks its lifeline first, so
 * a session must be set by Initialize before guests can be served.
 */
#include "characters/guests/CustomersController.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>

#include "characters/guests/Customer.h"
#include "characters/guests/ServeCustomerCompleteEvent.h"
#include "characters/money/BoosterUsedEvent.h"
#include "core/events/GameEventSystem.h"
#include "hotel/parts/IHotelSession.h"
#include "progression/RemoteData.h"

namespace {

using CustomerDuty = CustomersController::CustomerDuty;

/// The venues of a stay, before they are shuffled.
constexpr std::array kStayDuties = {CustomerDuty::Toilet, CustomerDuty::Vending, CustomerDuty::Restaurant,
                                    CustomerDuty::Pool, CustomerDuty::Fireplace};

/// Sorted by one random key each; equal keys keep the listed order.
std::vector<CustomerDuty> ShuffledDuties() {
    std::vector<std::pair<int, std::size_t>> keyed;
    keyed.reserve(kStayDuties.size());
    // The index is the second half of the pair, so it settles ties between keys. With keys 50, 10,
    // 30, 40, 20 the order becomes Vending, Fireplace, Restaurant, Pool, Toilet.
    for (std::size_t i = 0; i < kStayDuties.size(); ++i) keyed.emplace_back(engine::Random::Range(0, INT_MAX), i);
    std::ranges::sort(keyed);
    std::vector<CustomerDuty> duties;
    duties.reserve(keyed.size());
    for (const auto& [key, index] : keyed) duties.push_back(kStayDuties[index]);
    return duties;
}

}  // namespace

void CustomersController::OnDestroy() { Unsubscribe(); }

void CustomersController::Initialize(ICustomersSession& newSession) {
    // Must come before the pointer is replaced: Unsubscribe finds the old listener through the
    // stored session.
    Unsubscribe();
    session = &newSession;
    // The interface carries no lifetime, so the lifeline comes from the scene object behind it.
    // Without one the raw pointer could not be checked before use.
    const auto* tracked = dynamic_cast<const engine::Tracked*>(&newSession);
    sessionLife = tracked ? tracked->GetLifeline() : engine::Lifeline{};
    if (!tracked) engine::Log::Error("The guests controller was given a session that is not a scene object");
    if (ICustomersSession* live = Session()) {
        // Both handlers hear every event on this one listener, and each picks out its own kind by
        // type.
        live->Events().Listener.Add(this, &CustomersController::Events_OnEmit);
        live->Events().Listener.Add(this, &CustomersController::Events_Listener);
    }
    // A boost from an earlier session must not carry over to the guests of this one.
    customerSpeedRatio = 1;
}

// Shared by setup, teardown and destruction. It goes through Session(), so a session that has
// already gone is left alone.
void CustomersController::Unsubscribe() {
    if (ICustomersSession* live = Session()) {
        live->Events().Listener.Remove(this, &CustomersController::Events_OnEmit);
        live->Events().Listener.Remove(this, &CustomersController::Events_Listener);
    }
}

// The designer's references stay, so the next guest created loads the templates afresh.
void CustomersController::Deinitialize() {
    Unsubscribe();
    customerTemplates.clear();
    vipCustomerTemplate = {};
}

engine::Task<engine::Ref<Customer>> CustomersController::CreateCustomer(engine::Ref<engine::Object> parent,
                                                                        engine::Vec3 position, bool fillDuties) {
    // Loaded once and then reused. An empty list is the only sign that loading is still to be
    // done.
    if (customerTemplates.empty()) {
        if (customerReferences.empty()) {
            engine::Log::Error("The guests controller has no guest templates");
            co_return nullptr;
        }
        try {
            for (const engine::Template& reference : customerReferences) {
                customerTemplates.push_back(co_await engine::Template::Load(reference.Address()));
            }
        } catch (const std::exception& error) {
            engine::Log::Error(fmt::format("A guest template could not be read: {}", error.what()));
            // A half-filled list would pass for a complete one at the next call. If the third of
            // four templates fails, the two already read are dropped and the next call tries all
            // four again.
            customerTemplates.clear();
            co_return nullptr;
        }
    }
    // The loads above may suspend, so the parent is held by handle until here, and the speed ratio
    // is the one in force now, not when the call was made.
    Customer& customer = Spawn(engine::Random::Pick(customerTemplates), parent.Get(), position, customerSpeedRatio);
    // With an empty list the guest's first release sends it straight out of the hotel.
    customer.CustomerDutySequecne() = fillDuties ? ShuffledDuties() : std::vector<CustomerDuty>{};
    co_return customer;
}

void CustomersController::Initialize(engine::Ref<IHotelSession> hotelSession) {
    ICustomersSession* guestsSession = hotelSession ? hotelSession->CustomersSession() : nullptr;
    // A missing hotel session and one without a guests' side end here alike, before any
    // subscription is changed.
    if (!guestsSession) throw std::logic_error("The guests controller needs a session with people in it");
    Initialize(*guestsSession);
}

engine::Task<engine::Ref<ICustomer>> CustomersController::CreateGuest(engine::Object* parent, engine::Vec3 position,
                                                                      bool fillDuties) {
    const engine::Ref<Customer> customer =
        co_await CreateCustomer(engine::Ref<engine::Object>(parent), position, fillDuties);
    co_return engine::Ref<ICustomer>(customer);
}

void CustomersController::ReleaseGuestFromRoom(engine::Ref<ICustomer> customer) {
    // An empty handle, or a guest of another class, fails the cast and is ignored.
    if (auto* guest = dynamic_cast<Customer*>(customer.Get())) ReleaseCustomerFromDuty(*guest, CustomerDuty::RoomRent);
}

engine::Task<engine::Ref<Customer>> CustomersController::CreateVipCustomer(engine::Ref<engine::Object> parent,
                                                                           engine::Vec3 position) {
    // Kept until Deinitialize. Unlike the regular guests' loading, a failure is not caught here.
    if (!vipCustomerTemplate) vipCustomerTemplate = co_await engine::Template::Load(std::string(kVipAddress));
    co_return Spawn(vipCustomerTemplate, parent.Get(), position, 1);
}

Customer& CustomersController::Spawn(const engine::Template& from, engine::Object* parent, engine::Vec3 position,
                                     float ratio) {
    Customer& customer =
        from.Instantiate<Customer>({.parent = parent, .position = position, .rotation = engine::kNoRotation});
    if (ICustomersSession* live = Session()) customer.Initialize(*live);
    customer.SetSpeedRatio(ratio);
    return customer;
}

void CustomersController::Events_OnEmit(const IEvent& record) {
    const auto* served = record.As<ServeCustomerCompleteEvent>();
    if (!served || !served->customer || !served->chosenRoom) return;
    // The room pointer holds only during the emission, so the hall is looked up now and the hall
    // is what gets stored.
    ICustomerHallway* hallway = served->chosenRoom->ApartmentZone();
    if (!hallway) return;
    auto hall = std::ranges::find(customersByHall, hallway, &Hall::hallway);
    if (hall == customersByHall.end()) {
        // A hall is kept as a raw pointer, so it needs a lifeline that later lookups can test.
        const auto* tracked = dynamic_cast<const engine::Tracked*>(hallway);
        if (!tracked) {
            engine::Log::Error("A guest was served for a hall that is not a scene object; it is filed nowhere");
            return;
        }
        customersByHall.push_back({hallway, tracked->GetLifeline(), {}});
        // The push may have moved the vector's storage, so the iterator is taken again.
        hall = customersByHall.end() - 1;
    }
    // Guests removed by other hands than the leaving walk would otherwise pile up as empty handles.
    std::erase(hall->customers, nullptr);
    hall->customers.push_back(served->customer);
}

// Sets the ratio for regular guests spawned from now on; guests already walking are not touched
// here. An event with wasUsed false brings the ratio back to 1.
void CustomersController::Events_Listener(const IEvent& record) {
    const auto* boost = record.As<BoosterUsedEvent>();
    if (!boost || boost->limitedOfferType != TimeLimitedOfferType::CustomBoost) return;
    customerSpeedRatio = boost->wasUsed ? Customer::kBoostedSpeedRatio : 1;
}

ICustomerHallway* CustomersController::GetHallwayForCustomer(const Customer& customer) const {
    for (const Hall& hall : customersByHall) {
        // Entries of vanished halls stay in the list, so the lifeline is tested before the pointer
        // is handed out.
        if (!hall.life.IsAlive()) continue;
        if (std::ranges::find(hall.customers, &customer) != hall.customers.end()) return hall.hallway;
    }
    return nullptr;
}

bool CustomersController::ShouldSendCustomerToDuty(CustomerDuty duty) const {
    const ICustomersSession* live = Session();
    const RemoteData* remote = live ? live->CurrentRemoteData() : nullptr;
    // Without balance data no duty passes, so guests go from their room to the exit.
    if (!remote) return false;
    float chance = 0;
    switch (duty) {
        case CustomerDuty::Toilet:
            chance = remote->customerWantToiletPossibility;
            break;
        case CustomerDuty::Restaurant:
            chance = remote->customerWantRestaurantPossibility;
            break;
        case CustomerDuty::Vending:
            chance = remote->customerWantVendingPossibility;
            break;
        case CustomerDuty::Pool:
            chance = remote->customerWantPoolPossibility;
            break;
        case CustomerDuty::Fireplace:
            chance = remote->customerWantFireplacePossibility;
            break;
        // None and RoomRent have no chance of their own and are never drawn.
        default:
            return false;
    }
    // With a chance of 0.3, a draw of 0.25 passes and one of 0.31 fails.
    return engine::Random::Value() <= chance;
}

void CustomersController::ReleaseCustomerFromDuty(Customer& customer, CustomerDuty /*lastDuty*/) {
    // A VIP skips the list and leaves after its first release.
    if (!customer.IsVip()) {
        auto& duties = customer.CustomerDutySequecne();
        while (!duties.empty()) {
            const CustomerDuty duty = duties.front();
            // Struck off before the attempt, so a refused duty is not tried again. With Pool,
            // Toilet, Vending and a full pool, the toilet may take the guest, and Vending alone is
            // left for the next release.
            duties.erase(duties.begin());
            if (TrySend(customer, duty)) return;
        }
    }
    ReleaseCustomer(customer);
}

// Each case tests that the venue exists, then that it has room, and draws the chance last, so no
// draw is spent on a venue that could not take the guest. On false the guest has not been handed
// over, and the caller may try another duty.
bool CustomersController::TrySend(Customer& customer, CustomerDuty duty) {
    ICustomersSession* live = Session();
    ICustomersHotel* hotel = live ? live->CustomersHotel() : nullptr;
    switch (duty) {
        case CustomerDuty::Toilet:
        case CustomerDuty::Vending: {
            // Toilets and vending machines belong to a hall, so a guest filed under none is
            // refused both. The other venues serve the whole hotel.
            ICustomerHallway* hallway = GetHallwayForCustomer(customer);
            ICustomerCabins* cabins = hallway
                                          ? hallway->GetCabinsControllerByType(duty == CustomerDuty::Toilet
                                                                                   ? TransferableItemType::ToiletPaper
                                                                                   : TransferableItemType::Can)
                                          : nullptr;
            if (!cabins || !cabins->CanSendCustomer() || !ShouldSendCustomerToDuty(duty)) return false;
            cabins->SendCustomerToCabin(customer);
            return true;
        }
        case CustomerDuty::Restaurant: {
            ICustomerRestaurant* restaurant = hotel ? hotel->Restaurant() : nullptr;
            if (!restaurant || !restaurant->HasSparePlaces() || !ShouldSendCustomerToDuty(duty)) return false;
            restaurant->SendCustomerToRestaurant(customer);
            return true;
        }
        case CustomerDuty::Pool:
        case CustomerDuty::Fireplace: {
            ICustomerRestingRoom* venue = !hotel                       ? nullptr
                                          : duty == CustomerDuty::Pool ? hotel->Pool()
                                                                       : hotel->Firezone();
            if (!venue || !venue->CanSendCustomer() || !ShouldSendCustomerToDuty(duty)) return false;
            // The fire zone shares the pool's interface, so Fireplace guests go through this call
            // too.
            venue->SendCustomerToPool(customer);
            return true;
        }
        default:
            return false;
    }
}

void CustomersController::ReleaseCustomer(Customer& customer) {
    // Unfiled before the walk, so a guest on its way out no longer counts for any hall.
    for (Hall& hall : customersByHall) std::erase(hall.customers, engine::Ref<Customer>(customer));
    if (customer.BubbleTiming() == Customer::kLeavingBubble) customer.ShowBubble();
    Leave(customer);
}

// The guest is held by handle because the walk outlasts the call that started it. With no hotel to
// give an entrance, the guest is destroyed without walking.
engine::Task<> CustomersController::Leave(engine::Ref<Customer> customer) {
    const ICustomersSession* live = Session();
    const ICustomersHotel* hotel = live ? live->CustomersHotel() : nullptr;
    if (hotel) co_await customer->GoAway(hotel->MainEntrance());
    // The guest may have been removed during the walk, so both the handle and a destruction
    // already under way are checked.
    if (customer && !customer->GetObject().IsBeingDestroyed()) customer->GetObject().Destroy();
}
