/*
 * Declares the table as a small state machine with two outgoing events. The restaurant moves it on
 * through SetState() and AddCustomer(), while the table moves itself on when the plates are
 * complete and when the meal is over. The subscriptions are tracked by flags so that they can be
 * undone safely in OnDisable().
 */
#pragma once

#include "characters/items/TargetAmountHolder.h"
#include "core/reactive/State.h"
#include "core/storage/BaseObject.h"
#include "engine/Engine.h"
#include "hotel/money/IMoneyPile.h"
#include "hotel/restaurant/OrderBubble.h"

class Customer;
class IHotelSession;
class IMoneyPile;
class ItemToCarry;
class TargetAmountHolder;

/// A table of the restaurant: a guest sits, orders, waits for every plate, eats and leaves money on the table's own
/// pile. The pile's total is the table's stored money.
class RestaurantTable : public BaseObject {
public:
    // A visit runs Empty, Resered, ClientWaiting, ClientEating, ClientFinished and back to Empty.
    // The restaurant sets Resered and the final Empty; None is reported while there is no state
    // object.
    NESTED_ENUM(TableState, None = 0, Empty = 1, Resered = 2, ClientWaiting = 3, ClientEating = 4, ClientFinished = 5);
    using Order = OrderBubble::Order;

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    /// `passiveIncome` is added to the stored money and laid out with it.
    void Initialize(engine::Ref<IHotelSession> session, float passiveIncome);
    void Deinitialize();
    // Needs Initialize() first, as the order bubble reads the session's data.
    void AddCustomer(Customer& guest, const Order& order);
    void SetState(TableState state);

    engine::Ref<engine::Object> ClientPoint() const { return sitPoint; }
    engine::Ref<IMoneyPile> MoneyStack() const { return moneyStack; }
    engine::Ref<TargetAmountHolder> PlatesHolder() const { return platesHolder; }
    engine::Ref<OrderBubble> Bubble() const { return bubble; }
    engine::Ref<Customer> Guest() const { return customer; }
    TableState CurrentState() const { return currentState ? currentState->currentState : TableState::None; }

    // Carries the change, not the new total, and is raised before that total is stored.
    engine::Event<RestaurantTable&, float> OnMoneyChanged;
    // Raised once the table has finished its own work for the new state.
    engine::Event<RestaurantTable&, TableState> OnTableStateChanged;

private:
    void State_OnChangeState(TableState previous, TableState state);
    void EnterWaiting();
    void EnterEating();
    void EnterFinished();
    void ShowLastPlate();
    void Holder_OnItemsCountUpdated(int count);
    void Holder_ItemFlightEnded(ItemToCarry& item);
    void Stack_OnMoneyAmountChanged(float total);
    float Reward() const;
    std::string HotelName() const;

    engine::Ref<engine::Object> sitPoint;
    engine::Ref<engine::Object> bubblePoint;
    engine::Ref<IMoneyPile> moneyStack;
    engine::Ref<TargetAmountHolder> platesHolder;
    engine::Template bubblePrefab;

    engine::Ref<IHotelSession> session;
    engine::Ref<OrderBubble> bubble;
    engine::Ref<Customer> customer;
    // Seconds of the current meal; reset in EnterEating().
    float eatingTimer = 0;
    // Null before Initialize() and after Deinitialize().
    std::unique_ptr<State<TableState>> currentState;
    bool isListeningHolder = false;
    bool isListeningFlights = false;
    bool isListeningPile = false;

    DESIGNER_FIELDS_WITH(BaseObject, sitPoint, bubblePoint, moneyStack, platesHolder, bubblePrefab)
};
