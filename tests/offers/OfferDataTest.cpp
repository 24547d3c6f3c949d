/*
 * Checks the rules behind offers: which look a money reward gets, what declining pays, how running
 * offers are recorded and when the money box may appear. The first three call the data and the
 * service directly. The timer tests advance time by hand in small updates and send game events
 * between them, so the order of events and play is what each one is about.
 */
#include "core/events/CoreEvents.h"
#include "core/events/GameEventSystem.h"
#include "core/session/SessionEvents.h"
#include "offers/IngameOfferData.h"
#include "offers/OffersService.h"
#include "offers/autooffer/AutoOfferrRewardController.h"
#include "offers/moneybox/IngameRewardTimer.h"
#include "progression/unlock/UnlockEvents.h"
#include "support/Sandbox.h"

namespace {

/// Offer data whose current hotel has money-box looks from these rewards up.
IngameOfferData WithLooks(std::initializer_list<float> thresholds) {
    IngameOfferData data;
    IngameOfferInfo hotel;
    hotel.id = HotelId::Hotel_1;
    for (const float dollars : thresholds)
        hotel.moneyIconByMoneyOfferAmount.push_back({.reward = {Currency::Dollar, dollars}});
    // The 15 seconds of quiet after a purchase that the timer tests count on.
    hotel.upgradesBuyDelay = 15;
    data.IngameOfferInfoByHotel().push_back(hotel);
    data.SetCurrentHotelData(HotelId::Hotel_1);
    return data;
}

TEST(OfferData, ARewardTakesTheLookOfTheGreatestThresholdNotAboveIt) {
    const IngameOfferData data = WithLooks({0, 500, 2000});
    const auto& looks = data.CurrentOffersInfo()->moneyIconByMoneyOfferAmount;
    // Looks are compared by address, so the expected pointers must point into this same data. The
    // pairs 499 and 500 sit on both sides of a threshold, which itself belongs to the higher look.
    const std::pair<float, const MoneyOfferIconByPrice*> cases[] = {
        {0, &looks[0]}, {499, &looks[0]}, {500, &looks[1]}, {1999, &looks[1]}, {5000, &looks[2]}};
    for (const auto& [dollars, look] : cases) {
        EXPECT_EQ(data.GetMoneyOfferByMoneyAmount({Currency::Dollar, dollars}), look) << dollars;
    }
    // 80 lies below the lowest threshold, 100, so there is no look at all and callers get null.
    EXPECT_EQ(WithLooks({100, 500}).GetMoneyOfferByMoneyAmount({Currency::Dollar, 80}), nullptr);
}

TEST(OfferData, NoThanksPaysAFifthUpToTheNextWholeDollar) {
    // A fifth of 81 is 16.2 and pays 17; a fifth of 1 is 0.2 and pays 1. Exact fifths such as 60
    // to 12 must stay as they are, so float error may not lift them to the next dollar.
    const std::pair<float, float> cases[] = {{80, 16},    {60, 12},      {100, 20}, {130, 26},
                                             {3400, 680}, {21700, 4340}, {81, 17},  {1, 1}};
    for (const auto& [reward, paid] : cases) {
        EXPECT_EQ(AutoOfferrRewardController::DeclinedReward({Currency::Dollar, reward}).value, paid) << reward;
    }
}

TEST(OffersService, KeepsOneRecordForEachRunningOfferUntilItsTimeRunsOut) {
    Sandbox sandbox;
    OffersService service;
    service.SetOfferUsageTime(TimeLimitedOfferType::IncomeBoost, 100);
    service.SetOfferUsageTime(TimeLimitedOfferType::WorkersBoost, 50);
    // Overwrites the first record in place: there are still two, in the order they were started.
    service.SetOfferUsageTime(TimeLimitedOfferType::IncomeBoost, 99);
    auto kept = service.GetOfferTypes<TimeLimitedOfferType>();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0]->timeLeft, 99);
    EXPECT_EQ(kept[1]->timeLeft, 50);
    EXPECT_EQ(service.GetOfferType<TimeLimitedOfferType>(), TimeLimitedOfferType::IncomeBoost);

    // Zero ends the offer and drops its record, so the plain query now answers with the 50 of the
    // next one.
    service.SetOfferUsageTime(TimeLimitedOfferType::IncomeBoost, 0);
    EXPECT_EQ(service.GetOfferUsageTime<TimeLimitedOfferType>(), 50);
    service.SetOfferUsageTime(TimeLimitedOfferType::CustomBoost, -1);
    EXPECT_EQ(service.GetOfferTypes<TimeLimitedOfferType>().size(), 1u) << "an ended offer that was never kept";

    // A record set aside stays and is taken up by the next write of the same offer.
    OffersService::SetExistOfferUsageTime(*service.GetOfferTypes<TimeLimitedOfferType>()[0], -1);
    EXPECT_EQ(service.GetOfferTypes<TimeLimitedOfferType>().size(), 1u);
    service.SetOfferUsageTime(TimeLimitedOfferType::WorkersBoost, 180);
    // Fetched again because kept is a copy of the earlier list and does not follow the service.
    kept = service.GetOfferTypes<TimeLimitedOfferType>();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0]->timeLeft, 180);
}

/// The money box's timer over a hotel with a 30 s cooldown, a 60 s self-show delay and 15 s of quiet after a
/// purchase, counting the boxes it asks for.
class MoneyBoxTimer : public testing::Test {
protected:
    MoneyBoxTimer() {
        auto timerData = std::make_shared<IngameRewardTimer::IngameRewardTimerData>();
        // The stubs offer no current offer and no nearby point, leaving time and events to decide.
        timerData->getCurrentOffer = [] { return nullptr; };
        timerData->getNearestPlayerPoint = [] { return nullptr; };
        timerData->getPlayerPos = [] { return engine::Vec3{0}; };
        timerData->offerData = &data;
        timerData->events = &events;
        timerData->cooldown = 30;
        timerData->selfShowDelay = 60;
        timer.Initialize(timerData);
        timer.OnShowConditionMet.Add(&timer, [this] {
            ++boxes;
            // Starts the wait over, so that one met condition counts as one box and the next has
            // to be earned again.
            timer.Reset();
        });
    }
    ~MoneyBoxTimer() override { timer.Deinitialize(); }
    /// Seconds of play in frames of a tenth.
    void Play(float seconds) {
        // The product is cut to whole frames: 10.5 seconds give 105 updates.
        for (int frame = 0; frame < static_cast<int>(seconds * 10); ++frame) timer.Update(0.1f);
    }

    Sandbox sandbox;
    // The timer holds pointers to data and events. Both are declared before it and so are
    // destroyed after it.
    IngameOfferData data = WithLooks({0});
    GameEventSystem events;
    IngameRewardTimer timer;
    int boxes = 0;
};

TEST_F(MoneyBoxTimer, PurchasesKeepTheBoxAwayUntilTheSelfShowDelay) {
    for (int purchase = 0; purchase < 5; ++purchase) {
        // Purchases fall at 0, 10, 20, 30 and 40 seconds, each within the 15 seconds of quiet
        // begun by the one before. No box has come by 50 seconds, although the 30 second cooldown
        // is long over.
        events.Emit(UnlockRoomEvent("Zone_1.Room_02", {}));
        Play(10);
        EXPECT_EQ(boxes, 0) << purchase;
    }
    // Brings the total to 60.5 seconds; the half second over 60 covers rounding in the summed
    // tenths.
    Play(10.5f);
    EXPECT_EQ(boxes, 1) << "the self-show delay brings it";
}

TEST_F(MoneyBoxTimer, AStorageRoomIsNoPurchaseAndRunningOutOfMoneyWaivesTheQuiet) {
    events.Emit(UnlockRoomEvent("Zone_1.StorageRoom", {}));
    Play(30.5f);
    EXPECT_EQ(boxes, 1) << "after the cooldown, with no quiet to wait for";

    // 25 and 6 seconds make 31, past the cooldown of 30, but only 6 have gone by since the hiring.
    Play(25);
    events.Emit(StaffEvent());
    Play(6);
    EXPECT_EQ(boxes, 1) << "the cooldown is over, the quiet time after hiring is not";
    events.Emit(OnCharacterStoppedAddingMoneyEvent(true));
    // No update runs after the event, so the box must be asked for while the event itself is
    // handled.
    EXPECT_EQ(boxes, 2);
}

}  // namespace
