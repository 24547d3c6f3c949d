#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/money/MoneyFields.h"
#include "core/save/HotelId.h"
#include "core/ui/LocalizationKeys.h"
#include "engine/assets/Template.h"
#include "engine/base/OrderedMap.h"
#include "engine/ui/Sprite.h"
#include "offers/TimeOfferInfo.h"
#include "offers/rides/TransportInfo.h"

/// The money-offer reward from an analytics level on.
struct RewardByLevel {
    int level = 0;
    Price reward;

    DESIGNER_FIELDS(level, reward)
};

/// One look of the money box, used from its `reward` up to the next look's.
struct MoneyOfferIconByPrice {
    /// In the popup.
    engine::SpriteAsset icon;
    /// The box that stands in the world.
    engine::Template prefab;
    /// The popup's title.
    LocalizationKeys text = LocalizationKeys::None;
    Price reward;

    DESIGNER_FIELDS(icon, prefab, text, reward)
};

/// One hotel's offer settings. Seconds throughout.
struct IngameOfferInfo {
    HotelId id = HotelId::None;
    /// In ascending order of reward.
    std::vector<MoneyOfferIconByPrice> moneyIconByMoneyOfferAmount;
    float moneyRwOfferCooldown = 0;
    float moneyRwOfferForceShowCooldown = 0;
    float upgradesBuyDelay = 0;
    float minDistanceBetweenSpots = 3;
    float vipComeDelay = 0;
    float vipStayDuration = 0;
    /// One tip bill of the VIP guest; the remote balance sets its value.
    Price vipTips;
    float tipsThrowRate = 0;
    LocalizationKeys vipPopupName = LocalizationKeys::None;
    LocalizationKeys vipRewardText = LocalizationKeys::None;
    engine::SpriteAsset vipIcon;
    float sessionStartDelay = 30;
    float betweenBoostersDelay = 60;
    /// One entry of each booster.
    std::vector<TimeOfferInfo> timeOfferInfo;
    float transportOfferCooldown = 20;
    float transportUseDuration = 60;
    /// The rides that unlocking these upgraders of the hotel grants.
    std::vector<TransportUnlockInfo> transportUnlock;

    DESIGNER_FIELDS(id, moneyIconByMoneyOfferAmount, moneyRwOfferCooldown, moneyRwOfferForceShowCooldown,
                    upgradesBuyDelay, minDistanceBetweenSpots, vipComeDelay, vipStayDuration, vipTips, tipsThrowRate,
                    vipPopupName, vipRewardText, vipIcon, sessionStartDelay, betweenBoostersDelay, timeOfferInfo,
                    transportOfferCooldown, transportUseDuration, transportUnlock)
};

/// The offer part of the game data: the money-offer reward by level and each hotel's offer settings, of which the
/// current hotel's are in use.
class IngameOfferData {
public:
    /// What the money offer pays when no row of the table applies.
    static constexpr float kFallbackReward = 60;

    /// The first entry of that hotel, or none.
    void SetCurrentHotelData(HotelId id);
    const IngameOfferInfo* CurrentOffersInfo() const { return currentOfersInfo; }

    /// Once at start-up: the reward table from the remote text, unless it reads as nothing, and the VIP tips by hotel
    /// name.
    void FillRemoteBalance(const engine::OrderedMap<std::string, int>& vipTips, std::string_view softOfferBalance);

    /// The last row in table order whose level is not above `level`; a fresh copy.
    Price GetCurrentOfferReward(int level) const;

    /// The look of the greatest threshold not above the reward; none when the first is above it already.
    const MoneyOfferIconByPrice* GetMoneyOfferByMoneyAmount(const Price& price) const;
    /// The current hotel's settings of that booster; none when it has none.
    const TimeOfferInfo* GetOfferInfo(TimeLimitedOfferType offerType) const;

    float MoneyRwOfferCooldown() const { return Current().moneyRwOfferCooldown; }
    float MoneyRwOfferForceShowCooldown() const { return Current().moneyRwOfferForceShowCooldown; }
    float UpgradesBuyDelay() const { return Current().upgradesBuyDelay; }
    float MinDistanceBetweenSpots() const { return Current().minDistanceBetweenSpots; }

    const std::vector<RewardByLevel>& OfferRewardByLevel() const { return offerRewardByLevel; }
    std::vector<IngameOfferInfo>& IngameOfferInfoByHotel() { return ingameOfferInfoByHotel; }

    // Rides: the settings of the current hotel, and each ride's own; the first ride of that type, or none.
    float TransportOfferCooldown() const;
    float TransportUseDuration() const;
    const std::vector<TransportUnlockInfo>& TransportUnlockInfos() const;
    const TransportInfo* GetTransportInfo(TransportType offerType) const;

private:
    /// The current hotel's entry; a hotel without one reads the defaults.
    const IngameOfferInfo& Current() const;

    std::vector<RewardByLevel> offerRewardByLevel;
    std::vector<IngameOfferInfo> ingameOfferInfoByHotel;
    std::vector<TransportInfo> transportInfos;
    const IngameOfferInfo* currentOfersInfo = nullptr;

    DESIGNER_FIELDS(offerRewardByLevel, ingameOfferInfoByHotel, transportInfos)
};
