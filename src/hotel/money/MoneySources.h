#pragma once

enum class MoneySourceTarget;

/// The money sources the hotel's own code names, by their values in analytics.
namespace MoneySources {
inline constexpr auto Reception = static_cast<MoneySourceTarget>(1);
inline constexpr auto Tips = static_cast<MoneySourceTarget>(2);
}  // namespace MoneySources
