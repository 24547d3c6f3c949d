/*
 * Does the arithmetic of a bill made of several prices and writes it as text. Operations with a
 * plain number touch every price whatever its currency, while subtracting another cost works per
 * currency. The operators and CreateWithValue change a copy and leave the original alone.
 */
#include "core/money/Cost.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <stdexcept>

#include "engine/base/OrderedMap.h"

Cost::Cost(const ::Price& price) {
    if (price.currency == Currency::AD) Price.emplace_back(Currency::AD, 0.0f);
}

bool Cost::IsZero() const {
    // Fractions count as nothing: 0.9 is zero, 1 is not. An ad price may have the value 0 and
    // still has to be paid by a video, so it is told apart by currency.
    return std::ranges::all_of(Price, [](const ::Price& p) { return p.value < 1 && p.currency != Currency::AD; });
}

bool Cost::IsAd() const {
    return std::ranges::all_of(Price, [](const ::Price& p) { return p.currency == Currency::AD; });
}

Cost Cost::CreateWithValue(float v) const {
    Cost copy(*this);
    copy.SetAllPrice(v);
    return copy;
}

void Cost::SetAllPrice(float v) {
    for (::Price& price : Price) price.value = v;
}

void Cost::SetRatio(float r) {
    for (::Price& price : Price) price.SetRatio(r);
}

float Cost::MaxValue() const {
    // The search for the maximum needs at least one element, so the empty case is stopped first.
    if (Price.empty()) throw std::logic_error("A cost without prices has no largest value");
    return std::ranges::max(Price, {}, &::Price::value).value;
}

Cost operator*(const Cost& cost, float v) {
    Cost copy(cost);
    copy.SetRatio(v);
    return copy;
}

Cost operator-(const Cost& cost, float v) {
    Cost copy(cost);
    copy.Decrease(v);
    return copy;
}

void Cost::Decrease(float v) {
    // Prices of 15 and 100 less 20 become 0 and 80.
    for (::Price& price : Price) price.value = std::max(0.0f, price.value - v);
}

void Cost::Decrease(const Cost& paid) {
    engine::OrderedMap<Currency, float> left;
    // Summing first sets the payment against the currency's total: Dollar 10 and Dollar 20 less
    // Dollar 15 leave one price of Dollar 15.
    for (const ::Price& price : Price) left[price.currency] += price.value;
    // A currency that appears just in the payment goes below 0 here and ends up as a price of 0.
    for (const ::Price& price : paid.Price) left[price.currency] -= price.value;
    std::vector<::Price> remainder;
    for (const auto& [currency, value] : left) remainder.emplace_back(currency, std::max(0.0f, value));
    // The list is replaced and hasShowAd keeps its value, unlike on copy assignment.
    Price = std::move(remainder);
}

std::string Cost::ToString() const {
    std::vector<std::string> texts;
    texts.reserve(Price.size());
    for (const ::Price& price : Price) texts.push_back(price.ToString());
    return fmt::format("{}", fmt::join(texts, ","));
}

std::string Cost::ToPriceString(bool useZero) const {
    std::vector<std::string> texts;
    texts.reserve(Price.size());
    for (const ::Price& price : Price) texts.push_back(price.ToPriceString(useZero));
    return fmt::format("{}", fmt::join(texts, ", "));
}
