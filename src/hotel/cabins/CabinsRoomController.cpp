/*
 * Leads guests through a room of cabins: into a free cabin or the queue, through their use, and
 * out again. Changes of cabin state drive the flow: when a cabin turns Empty or OutOfResource its
 * guest is sent out, and an Empty one then calls the head of the queue. Payment runs beside this
 * in OnFrame, as guests come near the pay point. Cabin states and the pile's total are stored per
 * room and hotel, and are read back during Initialize.
 */
#include "hotel/cabins/CabinsRoomController.h"

#include <algorithm>

#include "characters/guests/Customer.h"
#include "characters/guests/CustomersController.h"
#include "core/data/GameData.h"
#include "core/money/Price.h"
#include "core/storage/PreferenceStore.h"
#include "hotel/Hotel.h"
#include "hotel/money/IMoneyPile.h"
#include "hotel/parts/IHotelSession.h"
#include "hotel/rooms/Hallway.h"
#include "progression/upgrades/RoomUpgrader.h"

namespace {

/// A stored pile below this is dust, and is dropped at the next start.
constexpr float kStoredMoneyFloor = 1;
constexpr int kUnlockedLevel = 1;

// Drops the height, so distances are measured in plan: a guest at height 0.9 directly above a pay
// point at 0.1 counts as 0 away, not 0.8.
engine::Vec3 OnGround(engine::Vec3 position) { return {position.x, 0, position.z}; }

CustomersController::CustomerDuty DutyOf(TransferableItemType cabinsType) {
    switch (cabinsType) {
        case TransferableItemType::ToiletPaper:
            return CustomersController::CustomerDuty::Toilet;
        case TransferableItemType::Can:
            return CustomersController::CustomerDuty::Vending;
        default:
            return CustomersController::CustomerDuty::None;
    }
}

}  // namespace

void CabinsRoomController::Initialize(engine::Ref<IHotelSession> gameSession, Hallway& /*hallway*/,
                                      engine::Ref<engine::Camera> gameCamera) {
    session = gameSession;
    // Found before the pile and the cabins are restored, because their storage keys contain the
    // hotel's name.
    hotel = InParents<Hotel>();
    if (!hotel) throw std::runtime_error(fmt::format("The cabin room \"{}\" stands outside a hotel", Id()));
    if (!upgrader) throw std::runtime_error(fmt::format("The cabin room \"{}\" has no upgrader", Id()));
    if (moneyStack) RestorePile();

    GameData& data = session->Data();
    upgrader->OnItemLevelChanged.Add(this, &CabinsRoomController::Upgrader_OnItemLevelChanged);
    RoomUpgrader::RoomUpgradeData upgradeData;
    upgradeData.target = this;
    upgradeData.level = data.IsUnlockedItem(Id()) ? kUnlockedLevel : 0;
    upgradeData.costs = &data.GetRoomUnlockData(Id()).costs;
    upgrader->Initialize(upgradeData);
    FillStartParams(gameCamera);
}

// Needs the dollar template loaded already, since StackMoney silently lays nothing without it.
void CabinsRoomController::RestorePile() {
    moneyStack->SetPlacement(moneySourcePlacement);
    moneyStack->Initialize(session);
    const float stored = GetStoredMoney(Id(), HotelName());
    if (stored < kStoredMoneyFloor) {
        SetStoredMoney(Id(), HotelName(), 0);
    } else {
        const auto* pile = dynamic_cast<const engine::Behaviour*>(moneyStack.Get());
        hotel->StackMoney(*moneyStack, pile ? pile->Position() : Position(), Price(Currency::Dollar, stored), false);
    }
    // Added only after the stored money is back on the pile. Otherwise each restored bundle could
    // report a partial total, and that would overwrite the stored amount.
    moneyStack->AmountChanged().Add(this, &CabinsRoomController::Stack_OnMoneyAmountChanged);
    isListening = true;
}

void CabinsRoomController::Deinitialize() {
    if (upgrader) upgrader->OnItemLevelChanged.Remove(this, &CabinsRoomController::Upgrader_OnItemLevelChanged);
    for (const engine::Ref<BaseCabin>& cabin : cabins) {
        if (!cabin) continue;
        cabin->Deinitialize();
        cabin->OnStateChanged.Remove(this, &CabinsRoomController::Cabin_StateChanged);
    }
    if (isListening && moneyStack) {
        moneyStack->AmountChanged().Remove(this, &CabinsRoomController::Stack_OnMoneyAmountChanged);
    }
    isListening = false;
}

engine::Ref<BaseUpgrader> CabinsRoomController::Upgrader() const { return upgrader; }

// The cabins only remember their saved state here and apply it once the hotel is built. By then
// this room is listening, so the start states pass through Cabin_StateChanged like later ones.
void CabinsRoomController::FillStartParams(engine::Ref<engine::Camera> gameCamera) {
    const UseParams params = StartParams();
    cabinUseReward = params.reward;
    for (int index = 0; index < static_cast<int>(cabins.size()); ++index) {
        const engine::Ref<BaseCabin>& cabin = cabins[static_cast<std::size_t>(index)];
        cabin->SetType(upgrader->UpgradeEventType());
        cabin->Initialize(session, params.duration, params.usesPerItem, gameCamera, SavedState(index), cabinsType);
        cabin->OnStateChanged.Add(this, &CabinsRoomController::Cabin_StateChanged);
    }
}

bool CabinsRoomController::CanSendCustomer() const {
    // Both limits hold: a `maxQueue` of 5 with 3 queue points gives 3 places. A negative
    // `maxQueue` is raised to 0 first, as the cast to an unsigned type would turn it into a huge
    // number.
    const std::size_t places = std::min(static_cast<std::size_t>(std::max(maxQueue, 0)), queuePoints.size());
    return upgrader && upgrader->Level() > 0 && customersQueue.size() < places;
}

void CabinsRoomController::SendCustomerToCabin(Customer& customer) {
    const auto free = std::ranges::find_if(cabins, [](const engine::Ref<BaseCabin>& cabin) {
        return cabin && cabin->CurrentState() == BaseCabin::State::Empty;
    });
    customer.SetWantCabinState(true, cabinsType);
    // A free cabin is not enough while others wait; the newcomer then joins the end, so nobody
    // overtakes the queue.
    if (customersQueue.empty() && free != cabins.end()) {
        SendIntoCabin(*free, customer);
        return;
    }
    customersQueue.emplace_back(customer);
    const std::size_t place = customersQueue.size() - 1;
    if (place < queuePoints.size() && queuePoints[place]) customer.SetDestination(queuePoints[place]->Position());
}

// An empty `customer` means the next one in the queue. Both references are taken by value because
// the coroutine goes on after its caller has returned.
engine::Task<> CabinsRoomController::SendIntoCabin(engine::Ref<BaseCabin> cabin, engine::Ref<Customer> customer) {
    if (!customer) {
        // Guests that no longer exist are cleared out first, so the cabin is not reserved for one
        // of them. If nobody is left, the cabin stays as it was.
        std::erase_if(customersQueue, [](const engine::Ref<Customer>& waiting) { return !waiting; });
        if (customersQueue.empty()) co_return;
        customer = customersQueue.front();
        customersQueue.erase(customersQueue.begin());
        // The head has left, so everyone behind moves up one point.
        WalkQueue();
    }
    customersToPay.push_back(customer);
    customerInCabin.push_back({cabin, customer});
    // Reserved before the walk begins, so that SendCustomerToCabin does not pick this cabin for
    // someone else in the meantime. The use time starts only on arrival, with Busy.
    cabin->SetState(BaseCabin::State::Reserved);
    const engine::Ref<engine::Object> inside = cabin->ClientPoint();
    co_await customer->SendToCabin(OnGround(inside->Position()), inside->Forward(), cabinsType);
    if (cabin) cabin->SetState(BaseCabin::State::Busy);
}

void CabinsRoomController::WalkQueue() {
    for (std::size_t place = 0; place < customersQueue.size() && place < queuePoints.size(); ++place) {
        if (customersQueue[place] && queuePoints[place]) {
            customersQueue[place]->SetDestination(queuePoints[place]->Position());
        }
    }
}

void CabinsRoomController::OnFrame() { Pay(); }

void CabinsRoomController::Pay() {
    if (customersToPay.empty() || !payPoint || !hotel || !moneyStack) return;
    const engine::Vec3 pay = OnGround(payPoint->Position());
    // Runs backwards because entries are erased on the way: erasing one shifts only those already
    // visited.
    for (std::size_t i = customersToPay.size(); i-- > 0;) {
        const engine::Ref<Customer> customer = customersToPay[i];
        if (!customer) {
            customersToPay.erase(customersToPay.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (glm::distance(OnGround(customer->Position()), pay) > Precision) continue;
        // Passing true puts the reward down as bills even on a full pile. The entry is erased
        // afterwards, so a guest who stays near the point pays once per visit.
        hotel->StackMoney(*moneyStack, customer->Position(),
                          Price(Currency::Dollar, static_cast<float>(cabinUseReward)), true);
        customersToPay.erase(customersToPay.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// Wraps the cabin in a reference that can be tested later: the coroutine may resume after the
// cabin is gone, when a plain C++ reference would dangle.
void CabinsRoomController::Cabin_StateChanged(BaseCabin& cabin, BaseCabin::State state) {
    Cabin_OnStateChanged(engine::Ref<BaseCabin>(cabin), state);
}

engine::Task<> CabinsRoomController::Cabin_OnStateChanged(engine::Ref<BaseCabin> cabin, BaseCabin::State state) {
    // Saved before the guest walks out, so that a restock meanwhile is not overwritten by this older state.
    SaveState(*cabin, state);
    if (state != BaseCabin::State::Empty && state != BaseCabin::State::OutOfResource) co_return;
    // The pair is removed before the wait. A restock during the walk out raises Empty again, finds
    // no occupant, and so does not send the same guest out twice.
    if (const engine::Ref<Customer> customer = TakeCustomerInCabin(*cabin)) {
        co_await customer->ExitCabin(cabinsType);
        if (customer) {
            if (const auto controller = hotel ? hotel->CustomersController().As<CustomersController>() : nullptr) {
                controller->ReleaseCustomerFromDuty(*customer, DutyOf(cabinsType));
            }
        }
    }
    // Another guest may have taken the cabin while this one walked out.
    if (state == BaseCabin::State::Empty && cabin && cabin->CurrentState() == BaseCabin::State::Empty) {
        // An OutOfResource cabin does not get here; the Empty raised by its restock calls the next
        // guest.
        SendIntoCabin(cabin, {});
    }
}

engine::Ref<Customer> CabinsRoomController::CustomerInCabin(const BaseCabin& cabin) const {
    const auto found =
        std::ranges::find_if(customerInCabin, [&](const Occupant& o) { return o.cabin.Get() == &cabin; });
    return found == customerInCabin.end() ? engine::Ref<Customer>{} : found->customer;
}

// Unlike CustomerInCabin, this also ends the pairing, so a second call for the same use returns an
// empty reference.
engine::Ref<Customer> CabinsRoomController::TakeCustomerInCabin(const BaseCabin& cabin) {
    const auto found =
        std::ranges::find_if(customerInCabin, [&](const Occupant& o) { return o.cabin.Get() == &cabin; });
    if (found == customerInCabin.end()) return {};
    const engine::Ref<Customer> customer = found->customer;
    customerInCabin.erase(found);
    return customer;
}

void CabinsRoomController::Upgrader_OnItemLevelChanged(int /*level*/, bool force) {
    // A forced change leaves the cabins as they are; any other one makes each cabin ask for an
    // item before it serves guests.
    if (force) return;
    for (const engine::Ref<BaseCabin>& cabin : cabins) {
        if (cabin) cabin->SetState(BaseCabin::State::OutOfResource);
    }
}

void CabinsRoomController::Stack_OnMoneyAmountChanged(float total) { SetStoredMoney(Id(), HotelName(), total); }

void CabinsRoomController::SaveState(const BaseCabin& cabin, BaseCabin::State state) const {
    const int index = IndexOf(cabin);
    if (index < 0) return;
    // Reserved and Busy are stored as Empty, because the guest they refer to is not stored. The
    // uses left are not kept either, so a cabin starts again with the full count.
    const BaseCabin::State kept =
        state == BaseCabin::State::OutOfResource ? BaseCabin::State::OutOfResource : BaseCabin::State::Empty;
    PreferenceStore::SetString(StateKey(index), std::string(engine::EnumName(kept)));
}

BaseCabin::State CabinsRoomController::SavedState(int index) const {
    const std::string saved = PreferenceStore::GetString(StateKey(index), engine::EnumName(BaseCabin::State::Empty));
    // A cabin never saved starts Empty, while stored text that names no state gives None.
    return engine::ParseEnum<BaseCabin::State>(saved).value_or(BaseCabin::State::None);
}

std::string CabinsRoomController::StateKey(int index) const {
    // The index is the cabin's place in `cabins`, so reordering that list hands the saved states
    // to different cabins.
    return fmt::format("{}{}_{}{}", kStateKey, Id(), HotelName(), index);
}

std::string CabinsRoomController::HotelName() const {
    return hotel ? std::string(engine::EnumName(hotel->Id())) : std::string();
}

int CabinsRoomController::IndexOf(const BaseCabin& cabin) const {
    const auto found = std::ranges::find_if(cabins, [&](const auto& c) { return c.Get() == &cabin; });
    // -1 marks a cabin that is not in this room, and SaveState then writes nothing.
    return found == cabins.end() ? -1 : static_cast<int>(found - cabins.begin());
}
