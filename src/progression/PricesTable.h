#pragma once

#include <string_view>
#include <vector>

#include "progression/RemoteData.h"

/// The remote prices text: for each hotel by name, rows of an item id in lower case and one price per level.
namespace PricesTable {

/// Only entries that the rows already have change. A text that is not of that shape changes nothing.
void Apply(std::string_view text, std::vector<RemoteData>& rows);

/// Gives `entry` as many levels as `prices` and their values: a shorter price list prices the first levels at 0, a
/// longer one adds levels in the currency of the first.
void ApplyPrices(CostData& entry, std::vector<int> prices);

}  // namespace PricesTable
