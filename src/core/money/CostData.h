#pragma once

#include <string>
#include <vector>

#include "core/money/Cost.h"

/// The cost of each level of an upgradable thing: entry i takes it from level i to level i + 1.
class CostData {
public:
    CostData() = default;
    CostData(std::string id, std::vector<Cost> costs) : Id(std::move(id)), costs(std::move(costs)) {}
    /// Every cost is copied anew, so nothing paid into one is paid into the other.
    CostData(const CostData&) = default;
    CostData& operator=(const CostData&) = default;
    CostData(CostData&&) noexcept = default;
    CostData& operator=(CostData&&) noexcept = default;

    std::string Id;
    std::vector<Cost> costs;
};
