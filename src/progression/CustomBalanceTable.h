#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "progression/RemoteData.h"

/// The remote custom text: sections by name, each a list of rows of texts that begin with a hotel's name.
namespace CustomBalanceTable {

using VipTips = engine::OrderedMap<std::string, int>;

/// Applies every section it knows, each on its own: a failing row ends its section only. Returns the VIP tips by
/// hotel name that the text gives.
VipTips Apply(std::string_view text, std::vector<RemoteData>& rows);

}  // namespace CustomBalanceTable
