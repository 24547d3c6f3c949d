/*
 * Keeps the balances in the preference store, so the object itself holds just the starting values.
 * Reads go through GetValue and writes through SetValue; income and payments are built on these
 * two.
 */
#include "core/money/Wallet.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/storage/PreferenceStore.h"
#include "engine/base/Math.h"

namespace {

std::string KeyOf(Currency currency) { return std::string(engine::EnumName(currency)); }

}  // namespace

Wallet::Wallet(const std::vector<Price>& startingMoney) {
    for (const Price& price : startingMoney) {
        if (initialValues.contains(price.currency)) {
            throw std::invalid_argument(
                fmt::format("The starting money names {} twice", engine::EnumName(price.currency)));
        }
        initialValues[price.currency] = price.value;
    }
}

float Wallet::GetValue(Currency currency) const {
    const float* initial = initialValues.Find(currency);
    // The starting value counts until the first write; from then on the stored balance wins, even
    // when it is 0.
    return PreferenceStore::GetFloat(KeyOf(currency), initial ? *initial : 0.0f);
}

void Wallet::SetValue(Currency currency, float value) {
    PreferenceStore::SetFloat(KeyOf(currency), value);
    // Raised after the save, so a listener that calls GetValue sees the new balance.
    OnChange(currency, value);
}

void Wallet::Accrue(const Price& price) {
    SetValue(price.currency, GetValue(price.currency) + price.value);
    // Passes the amount without its currency, after OnChange; the overload for a cost does not
    // raise this event.
    OnIncome(price.value);
}

void Wallet::Accrue(const Cost& cost) {
    for (const Price& price : cost.Price) SetValue(price.currency, GetValue(price.currency) + price.value);
}

void Wallet::Withdraw(const Price& price) {
    SetValue(price.currency, std::max(0.0f, GetValue(price.currency) - price.value));
}

void Wallet::Withdraw(const Cost& cost) {
    for (const Price& price : cost.Price) Withdraw(price);
}

bool Wallet::HasResouces(const Cost& cost) const {
    // The balance is rounded for the test: 99.6 covers a price of 100, and the clamp in Withdraw
    // then leaves 0 instead of -0.4.
    return std::ranges::all_of(
        cost.Price, [this](const Price& price) { return price.value <= engine::Round(GetValue(price.currency)); });
}

bool Wallet::TryWithdraw(const Cost& cost) {
    if (!HasResouces(cost)) return false;
    Withdraw(cost);
    return true;
}

// Pays as much as the balance allows: with 30 dollars against a price of 100, it takes 30, leaves
// 0 and returns a cost of 30. Cost::Decrease can turn that result into what is still owed.
Cost Wallet::ContinueWithdraw(const Cost& cost) {
    Cost taken;
    for (const Price& price : cost.Price) {
        const float before = GetValue(price.currency);
        // A negative price counts as 0, so it cannot add money.
        const float after = std::max(0.0f, before - std::max(0.0f, price.value));
        SetValue(price.currency, after);
        taken.Price.emplace_back(price.currency, before - after);
    }
    return taken;
}
