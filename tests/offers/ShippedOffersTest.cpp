/*
 * Checks the shipped offer settings hotel by hotel, straight from the game data asset and without
 * booting the game.
 */
#include "app/types/Types.h"
#include "core/data/GameData.h"
#include "engine/assets/Asset.h"
#include "offers/IngameOfferData.h"
#include "offers/moneybox/IngameRewardOffer.h"
#include "support/Sandbox.h"

namespace {

// A hotel without a booster's settings could never run it, and a reward below its first look would bring no box.
TEST(ShippedOffers, EveryHotelHasTheThreeBoostersAndMoneyBoxLooksFromTheSmallestReward) {
    Sandbox sandbox;
    // The types are registered before the asset is loaded, since loading needs them to build its
    // objects.
    AddAllTypes(sandbox.Types());
    auto data = engine::Asset<GameData>(std::string(GameData::kAddress)).Shared();
    for (IngameOfferInfo& hotel : data->ingameOfferData.IngameOfferInfoByHotel()) {
        SCOPED_TRACE(engine::EnumName(hotel.id));
        // GetOfferInfo() takes no hotel and answers for the current one, so the hotel is made
        // current first.
        data->ingameOfferData.SetCurrentHotelData(hotel.id);
        for (const auto type : {TimeLimitedOfferType::WorkersBoost, TimeLimitedOfferType::IncomeBoost,
                                TimeLimitedOfferType::CustomBoost}) {
            const TimeOfferInfo* booster = data->ingameOfferData.GetOfferInfo(type);
            ASSERT_TRUE(booster) << engine::EnumName(type);
            EXPECT_GT(booster->activeDuration, 0) << engine::EnumName(type);
        }
        ASSERT_FALSE(hotel.moneyIconByMoneyOfferAmount.empty());
        EXPECT_LE(hotel.moneyIconByMoneyOfferAmount.front().reward.value, IngameOfferData::kFallbackReward);
        // Starting at -1 lets a first reward of 0 pass. Later ones must rise strictly, so 60 after
        // 60 fails as well as 50 after 60, and front() above is truly the smallest.
        float last = -1;
        for (const MoneyOfferIconByPrice& look : hotel.moneyIconByMoneyOfferAmount) {
            EXPECT_GT(look.reward.value, last) << look.prefab.Address() << " is out of order";
            last = look.reward.value;
            EXPECT_TRUE(look.prefab.Prototype().Get<IngameRewardOffer>()) << look.prefab.Address();
        }
    }
}

}  // namespace
