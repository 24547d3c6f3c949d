#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

/// The remote text of the money-offer rewards: a JSON object from levels, written as text, to whole dollars.
namespace OfferRewardText {

/// The pairs in text order. None for an empty text or null, and for a text of another shape, which is logged.
std::optional<std::vector<std::pair<int, int>>> Read(std::string_view text);

}  // namespace OfferRewardText
