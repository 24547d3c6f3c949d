#pragma once

class IBill;
class Price;
enum class MoneySourceTarget;

/// A venue's money pile, as the hotel that lays money on it sees it.
class IMoneyPile {
public:
    /// Every cell of the pile holds a bill.
    virtual bool IsFull() const = 0;
    /// Money with no bill: handed to a collector standing there, else kept as the pile's hidden value.
    virtual void Add(const Price& money) = 0;
    /// A bill just made; the pile takes it over.
    virtual void AddBill(IBill& bill) = 0;

protected:
    ~IMoneyPile() = default;
};
