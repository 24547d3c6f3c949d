#pragma once

#include <string>
#include <vector>

#include "core/money/Price.h"

/// Amounts that are paid together. A copy is a fresh bill: it never carries over the watched video of `hasShowAd`.
class Cost {
public:
    Cost() = default;
    Cost(const Cost& other) : Price(other.Price) {}
    Cost& operator=(const Cost& other) {
        Price = other.Price;
        hasShowAd = false;
        return *this;
    }
    Cost(Cost&&) noexcept = default;
    Cost& operator=(Cost&&) noexcept = default;
    /// An ad price gives one ad price of 0; any other currency gives an empty cost.
    explicit Cost(const ::Price& price);

    /// Every price below 1 and none an ad price; true when empty.
    bool IsZero() const;
    /// Every price an ad price; true when empty.
    bool IsAd() const;

    Cost CreateWithValue(float v) const;
    void SetAllPrice(float v);
    void SetRatio(float r);
    /// Throws for a cost without prices.
    float MaxValue() const;
    Cost Times(float v) const { return *this * v; }
    friend Cost operator*(const Cost& cost, float v);
    /// Clamped at 0.
    friend Cost operator-(const Cost& cost, float v);
    /// Every value less v, clamped at 0.
    void Decrease(float v);
    /// What is left to pay after `paid`: one price per currency in order of first appearance, clamped at 0.
    void Decrease(const Cost& paid);

    std::string ToString() const;
    /// "1.5K, 20".
    std::string ToPriceString(bool useZero) const;

    /// Several prices of one currency are allowed.
    std::vector<::Price> Price;
    /// The video that pays an ad-priced cost was watched, and is not asked for again.
    bool hasShowAd = false;
};
