#pragma once

#include <string_view>

/// The numbers of the remote tables' texts, read the same on every device whatever its language.
namespace BalanceNumbers {

/// Throws for a text with a fraction, or one that is no number or out of range.
int Whole(std::string_view text);
/// A point is the decimal separator. Throws for a text that is no finite number.
float Decimal(std::string_view text);

}  // namespace BalanceNumbers
