#pragma once

#include <string>

/// The short number texts of price tags and money counters.
namespace IntExtends {

/// 999, 1.5K, 1000K, 1M, 2.5B: a decimal digit at most, with no trailing ".0". Below 1000, the whole number, halves
/// going to the even neighbour.
std::string ToFormatNumber(float value);

/// Minutes, as a whole number when `toInt` and with a decimal digit at most otherwise; " min" after it on request.
std::string SecondsToMinutes(float seconds, bool toInt, bool addMinString);
std::string SecondsToMinutes(int seconds, bool toInt, bool addMinString);

}  // namespace IntExtends
