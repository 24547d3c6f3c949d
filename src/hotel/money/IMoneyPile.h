#pragma once

#include "engine/base/Event.h"
#include "engine/base/Ref.h"

class IBill;
class IHotelSession;
class Price;
enum class MoneySourceTarget;

/// A venue's money pile, as the hotel and the venues that lay money on it see it.
class IMoneyPile {
public:
    /// Binds the session and empties the pile's cells; the placement is set first.
    virtual void Initialize(engine::Ref<IHotelSession> session) = 0;
    virtual void SetPlacement(MoneySourceTarget placement) = 0;
    /// Every cell of the pile holds a bill.
    virtual bool IsFull() const = 0;
    /// Money with no bill: handed to a collector standing there, else kept as the pile's hidden value.
    virtual void Add(const Price& money) = 0;
    /// A bill just made; the pile takes it over.
    virtual void AddBill(IBill& bill) = 0;
    /// Raised with the new total after every change.
    virtual engine::Event<float>& AmountChanged() = 0;

protected:
    ~IMoneyPile() = default;
};
