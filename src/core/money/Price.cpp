/*
 * Keeps sums within one currency and writes an amount either with its currency's name or as a
 * price tag.
 */
#include "core/money/Price.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/money/IntExtends.h"

void Price::Add(const Price& other) {
    if (other.currency != currency) throw std::logic_error("Different currency");
    value += other.value;
}

std::string Price::ToString() const { return fmt::format("{} = {}", engine::EnumName(currency), value); }

std::string Price::ToPriceString(bool useZero) const {
    // Compared before rounding: 0.4 gives "0", not "Free".
    if (value == 0 && !useZero) return "Free";
    return IntExtends::ToFormatNumber(value);
}
