/*
 * Runs the remote corrections in a fixed order, prices first, then the custom table, then the
 * offers, and logs how many milliseconds they took.
 */
#include "progression/RemoteBalanceFiller.h"

#include <chrono>

#include "engine/base/Log.h"
#include "offers/IngameOfferData.h"
#include "progression/CustomBalanceTable.h"
#include "progression/PricesTable.h"
#include "sdk/LumKitGameConfig.h"

void RemoteBalanceFiller::FillBalance(std::vector<RemoteData>& remoteInfos, IngameOfferData& offerData,
                                      const LumKitGameConfig& config) {
    const auto start = std::chrono::steady_clock::now();
    PricesTable::Apply(config.pricesBalance, remoteInfos);
    // Must come before the offers are filled, because the VIP tips found in this text are an input
    // there.
    const CustomBalanceTable::VipTips vipTips = CustomBalanceTable::Apply(config.customBalance, remoteInfos);
    offerData.FillRemoteBalance(vipTips, config.softOfferBalance);
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    engine::Log::Info("Time elapsed: " + std::to_string(elapsed.count()));
}
