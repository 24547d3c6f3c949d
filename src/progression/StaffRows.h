#pragma once

#include "core/money/MoneyFields.h"
#include "core/save/SavedEnums.h"

// The rows of a hotel's balance for its staff: one for each level of speed, or one for each hire.

namespace StaffDefaults {
inline constexpr float kSpeed = 4;
inline constexpr float kServeTime = 1;
inline constexpr float kPrice = 1000;
}  // namespace StaffDefaults

struct ConciergeUpgradeSpeedData {
    float speedMovement = StaffDefaults::kSpeed;
    /// Seconds a serve takes.
    float serveTime = StaffDefaults::kServeTime;
    Cost cost = CostOf({Currency::Dollar, StaffDefaults::kPrice});

    DESIGNER_FIELDS(speedMovement, serveTime, cost)
};

struct CleanerUpgradeSpeedData {
    float speedMovement = StaffDefaults::kSpeed;
    /// Read as fills per second by the cleaners, so it rises with the level.
    float serveTime = StaffDefaults::kServeTime;
    Cost cost = CostOf({Currency::Dollar, StaffDefaults::kPrice});

    DESIGNER_FIELDS(speedMovement, serveTime, cost)
};

struct ConciergeData {
    ConciergeId Id = ConciergeId::None;
    Cost cost = CostOf({Currency::Dollar, StaffDefaults::kPrice});

    DESIGNER_FIELDS(Id, cost)
};

struct CleanerData {
    CleanerId Id = CleanerId::None;
    Cost cost = CostOf({Currency::Dollar, StaffDefaults::kPrice});

    DESIGNER_FIELDS(Id, cost)
};

/// A supplier's or a waiter's level.
struct SupplierUpgradeData {
    float movementSpeed = StaffDefaults::kSpeed;
    /// Items carried at once.
    int capacity = 1;

    DESIGNER_FIELDS(movementSpeed, capacity)
};
