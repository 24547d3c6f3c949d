/*
 * Holds one hotel's balance as plain fields, with defaults that stand until something else is
 * written over them. `PricesTable` finds a row by its `Id` and rewrites the costs in
 * `roomUnlockData`, so both must be right for remote prices to arrive.
 */
#pragma once

#include <vector>

#include "core/save/HotelId.h"
#include "progression/BalanceRows.h"
#include "progression/StaffRows.h"

/// Every tunable number of one hotel's economy. The game-data asset holds one row per hotel; the remote tables correct
/// it once at start-up, and it is never saved.
class RemoteData {
public:
    int version = 1;
    // The prices lookup stops at the first row with the wanted id, so a second row for the same
    // hotel would keep its asset prices. A row left at `None` is not matched, as such names are
    // dropped while reading.
    HotelId Id = HotelId::None;
    /// The most one bill is worth when rent and rewards are laid out as bills.
    int moneyCountInStack = 8;
    /// Seconds.
    float roomBusyTime = 10;
    int rwReward = 300;
    float firstCustomerMovementSpeed = 8;
    float customerInToiletDuration = 4;
    /// Chances are from 0 to 1.
    float customerWantToiletPossibility = 0.3f;
    int customersPerToiletPaperPack = 4;
    int toiletUseReward = 15;
    int parkingCarArrivalCooldown = 15;
    int parkingCarServeReward = 15;
    float customerWantRestaurantPossibility = 0.3f;
    float customerEatDuration = 3;
    // A float, unlike the other serve and use rewards here, which are whole numbers.
    float restaurantServeReward = 15;
    float vendingUseDuration = 4;
    float customerWantVendingPossibility = 0.3f;
    int customersToEmptyVending = 4;
    int vendingUseReward = 15;
    float sunbedUseDuration = 3;
    float customerWantPoolPossibility = 0.3f;
    int poolUseReward = 15;
    int towelsForOneTowel = 0;
    float fireplaceUseDuration = 3;
    float customerWantFireplacePossibility = 0.3f;
    int fireplaceUseReward = 15;
    int logsForOneLog = 0;
    int barClientArrivalCooldown = 15;
    int barServeReward = 15;
    // Same row type as `roomUnlockData`, but the prices text does not reach this list.
    std::vector<CostData> CostStends;
    float starGetRewardMultiplier = 2;
    /// Its length sets the top level.
    std::vector<HotelLevelInfo> hotelStarsInfo;
    std::vector<HotelUpgradeEventInfo> upgradeEventsRewardInfo;
    // One flat cost, 1000 dollars by default, not a list by level as the speed rows below are.
    Cost costCollectMoneyConcierge = CostOf({Currency::Dollar, StaffDefaults::kPrice});
    Cost costCollectMoneyCleaner = CostOf({Currency::Dollar, StaffDefaults::kPrice});
    // The double braces make one row of defaults, not an empty list. In these rows `serveTime` is
    // a duration, so a smaller value serves faster.
    std::vector<ConciergeUpgradeSpeedData> conciergeUpgradeSpeedData{{}};
    // Here `serveTime` is a rate, so a larger value is faster, the reverse of the concierge rows;
    // the pool cleaners share this row type.
    std::vector<CleanerUpgradeSpeedData> cleanerUpgradeSpeedData{{}};
    // Supplier and waiter levels start empty, without the default row that the other staff have.
    std::vector<SupplierUpgradeData> supplierUpgradeData;
    std::vector<SupplierUpgradeData> waiterUpgradeData;
    std::vector<CleanerUpgradeSpeedData> poolCleanerUpgradeData{{}};
    /// One cost per level of every item of the hotel, by its scene id.
    std::vector<CostData> roomUnlockData;
    // Each row names only its id and so takes the default cost of 1000 dollars.
    std::vector<ConciergeData> conciergePrice{
        {ConciergeId::Reception_1}, {ConciergeId::Reception_2}, {ConciergeId::Reception_3}};
    std::vector<CleanerData> cleanerPrice{{CleanerId::Cleaner_1}, {CleanerId::Cleaner_2}, {CleanerId::Cleaner_3}};
    std::vector<RoomIncomeInfo> roomIncomeData{{1}, {2}, {3}};
    std::vector<PassiveIncomeInfo> passiveIncomeInfo;

    // Names every field of the row, so a new balance field belongs here too. Members that exist
    // only at run time are left out of such lists, as `Customizator` does with its beds and
    // session.
    DESIGNER_FIELDS(version, Id, moneyCountInStack, roomBusyTime, rwReward, firstCustomerMovementSpeed,
                    customerInToiletDuration, customerWantToiletPossibility, customersPerToiletPaperPack,
                    toiletUseReward, parkingCarArrivalCooldown, parkingCarServeReward,
                    customerWantRestaurantPossibility, customerEatDuration, restaurantServeReward, vendingUseDuration,
                    customerWantVendingPossibility, customersToEmptyVending, vendingUseReward, sunbedUseDuration,
                    customerWantPoolPossibility, poolUseReward, towelsForOneTowel, fireplaceUseDuration,
                    customerWantFireplacePossibility, fireplaceUseReward, logsForOneLog, barClientArrivalCooldown,
                    barServeReward, CostStends, starGetRewardMultiplier, hotelStarsInfo, upgradeEventsRewardInfo,
                    costCollectMoneyConcierge, costCollectMoneyCleaner, conciergeUpgradeSpeedData,
                    cleanerUpgradeSpeedData, supplierUpgradeData, waiterUpgradeData, poolCleanerUpgradeData,
                    roomUnlockData, conciergePrice, cleanerPrice, roomIncomeData, passiveIncomeInfo)
};
