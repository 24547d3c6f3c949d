/*
 * Drives one table through a guest's visit, from the order to the payment. AddCustomer() sets the
 * order and starts the wait, the plates holder's count updates end it, and OnFrame() times the
 * meal. State changes pass through State_OnChangeState(), which does the table's own work before
 * telling the outside. The pile's changes are saved as the table's stored money and reported as
 * differences. Initialize() creates the state object; until then count updates and frames are
 * ignored.
 */
#include "hotel/restaurant/RestaurantTable.h"

#include "characters/guests/Customer.h"
#include "characters/items/ItemToCarry.h"
#include "characters/items/ItemsHoldersInteractionHandler.h"
#include "characters/items/TargetAmountHolder.h"
#include "characters/money/MoneySourceTarget.h"
#include "core/data/GameData.h"
#include "core/debug/Debug.h"
#include "core/events/GameEventSystem.h"
#include "core/money/Price.h"
#include "core/scene/FollowDirection.h"
#include "engine/camera/Camera.h"
#include "hotel/Hotel.h"
#include "hotel/money/IMoneyPile.h"
#include "hotel/parts/IHotelSession.h"
#include "hotel/zones/ZoneStateEvent.h"

void RestaurantTable::OnEnable() {
    // The flag keeps a second OnEnable() from subscribing twice, which would handle each count
    // update twice.
    if (!platesHolder || isListeningHolder) return;
    platesHolder->OnItemsCountUpdated.Add(this, &RestaurantTable::Holder_OnItemsCountUpdated);
    isListeningHolder = true;
}

void RestaurantTable::OnDisable() {
    if (isListeningHolder && platesHolder) {
        platesHolder->OnItemsCountUpdated.Remove(this, &RestaurantTable::Holder_OnItemsCountUpdated);
    }
    if (isListeningFlights && platesHolder) {
        platesHolder->ItemFlightEnded.Remove(this, &RestaurantTable::Holder_ItemFlightEnded);
    }
    if (isListeningPile && moneyStack) {
        moneyStack->AmountChanged().Remove(this, &RestaurantTable::Stack_OnMoneyAmountChanged);
    }
    // Cleared together so that a repeated OnDisable() finds nothing more to remove.
    isListeningHolder = isListeningFlights = isListeningPile = false;
}

std::string RestaurantTable::HotelName() const {
    const engine::Ref<Hotel> hotel = InParents<Hotel>();
    return std::string(engine::EnumName(hotel ? hotel->Id() : HotelId::None));
}

void RestaurantTable::Initialize(engine::Ref<IHotelSession> gameSession, float passiveIncome) {
    session = gameSession;
    const engine::Ref<Hotel> hotel = InParents<Hotel>();
    moneyStack->SetPlacement(MoneySourceTarget::Restaurant_Table);
    moneyStack->Initialize(session);
    float stored = GetStoredMoney(Id(), HotelName());
    // A remainder below one is dropped before the income is added: 0.4 stored and an income of 14
    // give 14.
    if (stored < 1) stored = 0;
    stored += passiveIncome;
    SetStoredMoney(Id(), HotelName(), stored);
    if (stored > 0 && hotel) {
        // The pile has to be a Behaviour as well as an IMoneyPile; the reference cast throws
        // std::bad_cast otherwise.
        const engine::Vec3 at = dynamic_cast<engine::Behaviour&>(*moneyStack).Position();
        hotel->StackMoney(*moneyStack, at, Price(Currency::Dollar, stored), false);
    }
    // Subscribed after the stored money is handed to the pile, since that money is already in the
    // saved amounts and is no new income.
    moneyStack->AmountChanged().Add(this, &RestaurantTable::Stack_OnMoneyAmountChanged);
    isListeningPile = true;
    currentState = std::make_unique<State<TableState>>();
    currentState->OnChangeState.Add(this, &RestaurantTable::State_OnChangeState);
    platesHolder->Initialize(session.As<IItemsSession>());
    // Stays off until EnterWaiting() switches it on for a guest with an order.
    if (const auto handler = platesHolder->InteractionHandler()) handler->GetObject().SetActive(false);
    if (bubblePoint && hotel && hotel->WorldCamera()) {
        FollowExtends::AddFollowing(*bubblePoint, hotel->WorldCamera()->GetObject(), false);
    }
    SetState(TableState::Empty);
}

void RestaurantTable::Deinitialize() {
    if (currentState) currentState->OnChangeState.Remove(this, &RestaurantTable::State_OnChangeState);
    // Without the state object CurrentState() gives None, SetState() does nothing, and OnFrame()
    // and the count updates return early.
    currentState.reset();
}

void RestaurantTable::Stack_OnMoneyAmountChanged(float total) {
    const float stored = GetStoredMoney(Id(), HotelName());
    Debug::Log(fmt::format("Table money: {} New amount: {}", stored, total));
    // The difference needs the old amount, so it is worked out before the save. With 30 stored, a
    // pile of 45 reports 15; emptying it afterwards reports -45. The restaurant adds these to its
    // own total.
    OnMoneyChanged(*this, total - stored);
    SetStoredMoney(Id(), HotelName(), total);
}

void RestaurantTable::SetState(TableState state) {
    if (currentState) currentState->SetState(state);
}

void RestaurantTable::AddCustomer(Customer& guest, const Order& order) {
    customer = guest;
    engine::Object* root = bubblePoint ? bubblePoint.Get() : &GetObject();
    if (bubblePrefab) bubble = bubblePrefab.Instantiate<OrderBubble>({.parent = root, .position = root->Position()});
    // The previous guest's plates were merely hidden when the meal ended; they are removed here so
    // that they don't count towards the new order.
    platesHolder->ClearItems();
    if (bubble) bubble->Initialize(session->Data(), order);
    platesHolder->SetTargetItems(order);
    // Comes last: the guest, bubble and targets are ready for EnterWaiting(), and count updates
    // raised by the lines above can't start the meal, as the table isn't ClientWaiting yet.
    SetState(TableState::ClientWaiting);
}

void RestaurantTable::Holder_OnItemsCountUpdated(int /*count*/) {
    // The holder is listened to from OnEnable(), which may come before Initialize() has made the
    // state object.
    if (!currentState) return;
    if (bubble) bubble->UpdateOrder(platesHolder->GetItemsLeft());
    if (CurrentState() == TableState::ClientWaiting && platesHolder->IsFilled()) SetState(TableState::ClientEating);
}

void RestaurantTable::OnFrame() {
    if (!currentState || CurrentState() != TableState::ClientEating) return;
    eatingTimer += engine::Time::Delta();
    const RemoteData* balance = session ? session->Data().currentRemoteData : nullptr;
    // Without balance data the duration is 0, so the meal ends on the first frame.
    if (eatingTimer >= (balance ? balance->customerEatDuration : 0)) SetState(TableState::ClientFinished);
}

void RestaurantTable::State_OnChangeState(TableState /*previous*/, TableState state) {
    switch (state) {
        case TableState::ClientWaiting:
            EnterWaiting();
            break;
        case TableState::ClientEating:
            EnterEating();
            break;
        case TableState::ClientFinished:
            EnterFinished();
            break;
        default:
            break;
    }
    // Raised after the table's own step, because the restaurant answers ClientFinished by setting
    // the table Empty at once. By then the reward has been paid and the guest cleared, so the next
    // guest can be taken.
    OnTableStateChanged(*this, state);
}

void RestaurantTable::EnterWaiting() {
    session->EventBus().Emit(ZoneStateEvent(false, true, false, UpgradeEventType::Restaurant));
    if (customer) customer->SetTableSitting(true);
    if (const auto handler = platesHolder->InteractionHandler()) handler->GetObject().SetActive(true);
}

void RestaurantTable::EnterEating() {
    // Credits the player if the holder's last items came from the player, even when others brought
    // earlier plates.
    const bool byPlayer = platesHolder->LastHolderType() == ItemsHolderType::Player;
    session->EventBus().Emit(ZoneStateEvent(false, false, byPlayer, UpgradeEventType::Restaurant));
    if (customer) customer->SetEating(true);
    // The order can be filled while plates are still in flight; in that case the last plate is
    // shown once they have landed.
    if (!platesHolder->HasItemsInTransition()) {
        ShowLastPlate();
    } else if (!isListeningFlights) {
        platesHolder->ItemFlightEnded.Add(this, &RestaurantTable::Holder_ItemFlightEnded);
        isListeningFlights = true;
    }
    eatingTimer = 0;
    if (bubble) {
        // The callback keeps its own Ref, since the bubble member is emptied below and may belong
        // to the next guest when the callback runs.
        const engine::Ref<OrderBubble> leaving = bubble;
        bubble->Deinitialize([leaving] {
            if (leaving) leaving->GetObject().Destroy();
        });
    }
    bubble = {};
}

void RestaurantTable::Holder_ItemFlightEnded(ItemToCarry& /*item*/) {
    // With three plates in flight the first two landings stop here; the third unsubscribes and
    // shows the plate.
    if (platesHolder->HasItemsInTransition()) return;
    platesHolder->ItemFlightEnded.Remove(this, &RestaurantTable::Holder_ItemFlightEnded);
    isListeningFlights = false;
    ShowLastPlate();
}

void RestaurantTable::ShowLastPlate() {
    const auto& plates = platesHolder->CurrentItems();
    if (!plates.empty() && plates.back()) plates.back()->GetObject().SetActive(true);
}

float RestaurantTable::Reward() const {
    const RemoteData* balance = session->Data().currentRemoteData;
    // Paid per plate: at a reward of 10, an order of 2 and 3 plates gives 50. Without balance data
    // it is 0 and no money is laid out.
    return (balance ? balance->restaurantServeReward : 0) * static_cast<float>(platesHolder->CurrentBoxesCount());
}

void RestaurantTable::EnterFinished() {
    if (customer) {
        customer->SetEating(false);
        customer->SetTableSitting(false);
    }
    // Plates are hidden but stay in the holder, so Reward() can still count them below.
    for (const auto& plate : platesHolder->CurrentItems()) {
        if (plate) plate->GetObject().SetActive(false);
    }
    const engine::Ref<Hotel> hotel = InParents<Hotel>();
    const float reward = Reward();
    if (hotel && reward > 0) {
        // The money starts one unit above the guest, or above the table if the guest has gone.
        const engine::Vec3 from = (customer ? customer->Position() : Position()) + engine::Vec3{0, 1, 0};
        hotel->StackMoney(*moneyStack, from, Price(Currency::Dollar, reward), true);
    }
    // Cleared last, because the guest's position is needed for the payment.
    customer = {};
}
