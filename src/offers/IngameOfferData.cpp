/*
 * Answers questions about offer settings from tables filled in the designer and partly overwritten
 * by the remote balance. SetCurrentHotelData picks one hotel's entry, and the per-hotel getters
 * read through that pointer, falling back to a default entry while no hotel matches. The reward
 * table and the ride list are shared by all hotels and do not depend on that choice.
 */
#include "offers/IngameOfferData.h"

#include <algorithm>

#include "core/debug/Debug.h"
#include "progression/OfferRewardText.h"

// Keeps a pointer into the vector, not a copy. Adding or removing hotel entries afterwards can
// leave it dangling, so the hotel must then be selected again.
void IngameOfferData::SetCurrentHotelData(HotelId id) {
    const auto found = std::ranges::find(ingameOfferInfoByHotel, id, &IngameOfferInfo::id);
    currentOfersInfo = found == ingameOfferInfoByHotel.end() ? nullptr : &*found;
}

void IngameOfferData::FillRemoteBalance(const engine::OrderedMap<std::string, int>& vipTips,
                                        std::string_view softOfferBalance) {
    // A text that cannot be read leaves the designer's table in force; a readable one replaces it
    // whole, with its rows in the order of the text.
    if (auto rows = OfferRewardText::Read(softOfferBalance)) {
        offerRewardByLevel.clear();
        for (const auto& [level, dollars] : *rows) {
            offerRewardByLevel.push_back({level, Price(Currency::Dollar, static_cast<float>(dollars))});
        }
    }
    for (IngameOfferInfo& info : ingameOfferInfoByHotel) {
        // Hotels are matched by enum name. One that the map lacks keeps its designer tip, and for
        // the others only the value changes, not the currency. Editing in place keeps the current
        // hotel's pointer valid.
        if (const int* tip = vipTips.Find(std::string(engine::EnumName(info.id)))) {
            info.vipTips.value = static_cast<float>(*tip);
        }
    }
}

Price IngameOfferData::GetCurrentOfferReward(int level) const {
    Debug::Log("##@@IngameOfferData GetBoosterReward");
    Price reward(Currency::Dollar, kFallbackReward);
    // There is no early exit, so a later row wins over an earlier one. With rows 1: 100, 5: 200
    // and 10: 400, level 7 pays 200, and level 0 matches no row and pays the fallback of 60.
    for (const RewardByLevel& row : offerRewardByLevel) {
        if (row.level <= level) reward = row.reward;
    }
    return reward;
}

float IngameOfferData::TransportOfferCooldown() const {
    return currentOfersInfo ? currentOfersInfo->transportOfferCooldown : IngameOfferInfo{}.transportOfferCooldown;
}

float IngameOfferData::TransportUseDuration() const {
    return currentOfersInfo ? currentOfersInfo->transportUseDuration : IngameOfferInfo{}.transportUseDuration;
}

const std::vector<TransportUnlockInfo>& IngameOfferData::TransportUnlockInfos() const {
    // Static, because the caller gets a reference that must outlive this call.
    static const std::vector<TransportUnlockInfo> none;
    return currentOfersInfo ? currentOfersInfo->transportUnlock : none;
}

const TransportInfo* IngameOfferData::GetTransportInfo(TransportType offerType) const {
    const auto found = std::ranges::find(transportInfos, offerType, &TransportInfo::offerType);
    return found == transportInfos.end() ? nullptr : &*found;
}

const IngameOfferInfo& IngameOfferData::Current() const {
    static const IngameOfferInfo none;
    return currentOfersInfo ? *currentOfersInfo : none;
}

const MoneyOfferIconByPrice* IngameOfferData::GetMoneyOfferByMoneyAmount(const Price& price) const {
    const MoneyOfferIconByPrice* look = nullptr;
    // Relies on ascending thresholds, as it stops at the first one above the price. With looks at
    // 100, 500 and 1000, a price of 700 or of exactly 500 gets the 500 look, and 50 gets none.
    // Only the values are compared, not the currencies.
    for (const MoneyOfferIconByPrice& each : Current().moneyIconByMoneyOfferAmount) {
        if (each.reward.value > price.value) break;
        look = &each;
    }
    return look;
}

const TimeOfferInfo* IngameOfferData::GetOfferInfo(TimeLimitedOfferType offerType) const {
    const auto& boosters = Current().timeOfferInfo;
    const auto found = std::ranges::find(boosters, offerType, &TimeOfferInfo::offerType);
    return found == boosters.end() ? nullptr : &*found;
}
