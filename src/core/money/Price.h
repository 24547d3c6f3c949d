#pragma once

#include <string>

#include "core/money/Currency.h"

/// An amount of one currency.
class Price {
public:
    Price() = default;
    Price(Currency currency, float value) : currency(currency), value(value) {}

    friend Price operator*(const Price& price, float factor) { return {price.currency, price.value * factor}; }

    /// Throws "Different currency", leaving the value alone, when the currencies differ.
    void Add(const Price& other);
    void SetRatio(float ratio) { value *= ratio; }

    /// "Dollar = 100".
    std::string ToString() const;
    /// "Free" for exactly 0 unless `useZero`; otherwise the short number of a price tag.
    std::string ToPriceString(bool useZero) const;

    Currency currency = Currency::Dollar;
    float value = 0;
};
