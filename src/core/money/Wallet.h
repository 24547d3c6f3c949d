#pragma once

#include <vector>

#include "core/money/Cost.h"
#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"

/// The player's balances, one float preference per currency, named after it. Nothing is kept in memory, so every
/// change is in the preference store at once; balances never go below 0 through the wallet.
class Wallet {
public:
    /// Throws when the starting money names a currency twice.
    explicit Wallet(const std::vector<Price>& startingMoney);

    /// The starting balance, or 0, until something is stored.
    float GetValue(Currency currency) const;
    /// Raises OnChange.
    void SetValue(Currency currency, float value);

    /// Counts as income for the daily missions, whatever the currency.
    void Accrue(const Price& price);
    /// Not counted as income.
    void Accrue(const Cost& cost);
    /// Clamped at 0.
    void Withdraw(const Price& price);
    void Withdraw(const Cost& cost);
    /// Each price against its balance rounded to a whole number, halves to even: 99.5 pays 100.
    bool HasResouces(const Cost& cost) const;
    /// All or nothing.
    bool TryWithdraw(const Cost& cost);
    /// One instalment: takes what each balance allows and returns it, one price for each price asked, 0 when empty.
    Cost ContinueWithdraw(const Cost& cost);

    /// After every balance write: the currency and its new balance.
    engine::Event<Currency, float> OnChange;
    /// After each Accrue of a price, with its value: the daily income mission counts it.
    engine::Event<float> OnIncome;

private:
    engine::OrderedMap<Currency, float> initialValues;
};
