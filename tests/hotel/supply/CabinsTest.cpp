/*
 * Sends guests through a two-cabin toilet room and checks cabin state, uses left, queue length,
 * saved state, payments and the order of events. A cabin goes from Empty through Reserved and
 * Busy, then back to Empty, or to OutOfResource once its roll is used up. Several tests act in the
 * short time when a guest has finished but is still walking out, because the cabin can already be
 * restocked or taken by then. Each test calls Open before it touches a cabin.
 */
#include "SuppliesFixture.h"

namespace {

using testing::ElementsAre;

class CabinsTest : public SuppliesFixture {};

TEST_F(CabinsTest, AGuestPaysUsesTheToiletAndTheLastUseOfARollPutsTheCabinOutOfPaper) {
    Open();
    BaseCabin& cabin = Cabin(0);
    ASSERT_EQ(cabin.CurrentState(), BaseCabin::State::Empty);
    EXPECT_EQ(cabin.Type(), UpgradeEventType::Toilet);

    // Held as a Ref because the guest is destroyed after it leaves, and the later wait on !first
    // needs a handle that then tests false.
    const engine::Ref<Customer> first = SendGuest();
    ASSERT_TRUE(sandbox.RunUntil([&] { return cabin.CurrentState() == BaseCabin::State::Busy; }, 1));
    EXPECT_EQ(Cabin(1).CurrentState(), BaseCabin::State::Empty);
    // The 10 is already stored while the cabin is Busy, so payment does not wait for the end of
    // the visit.
    EXPECT_FLOAT_EQ(PreferenceStore::GetFloat("MoneyOn_Zone_T.Toilet_Hotel_1"), 10);
    ASSERT_TRUE(sandbox.RunUntil([&] { return cabin.CurrentState() == BaseCabin::State::Empty; }, 2.5f));
    EXPECT_EQ(cabin.UsesLeft(), 1);
    // The guest is handed back and, with nothing left to do, walks out.
    ASSERT_TRUE(sandbox.RunUntil([&] { return !first; }, 5));

    SendGuest();
    ASSERT_TRUE(sandbox.RunUntil([&] { return cabin.CurrentState() == BaseCabin::State::OutOfResource; }, 3));
    EXPECT_EQ(SavedState(0), "OutOfResource");
    // Nothing clears the list in this test, so it is the full history since Open, and the zone
    // alert has to come before the empty supply.
    EXPECT_THAT(heard, ElementsAre("supply full", "supply full", "supply full", "zone alert", "supply empty"));
    EXPECT_TRUE(Shown(cabin.GetObject(), "Indicator"));
    EXPECT_TRUE(Shown(cabin.GetObject(), "Supply/Reach"));
    // The stripe waits for the door to close behind the guest.
    EXPECT_FALSE(Shown(cabin.GetObject(), "Stripe"));
    sandbox.Run(ToiletCabin::kStripeDelay + 0.1f);
    EXPECT_TRUE(Shown(cabin.GetObject(), "Stripe"));
    EXPECT_FLOAT_EQ(PreferenceStore::GetFloat("MoneyOn_Zone_T.Toilet_Hotel_1"), 20);
}

TEST_F(CabinsTest, BuyingTheRoomPutsEveryCabinOutOfPaperAndGuestsQueueUntilItComes) {
    // Exactly the price of Zone_T.Toilet in kAsset, so standing on the pad can pay for the first
    // level.
    supplies.data->wallet->SetValue(Currency::Dollar, 10);
    Open({});
    ToiletController& toilets = Toilets();
    EXPECT_FALSE(toilets.CanSendCustomer());
    StandAt(ZonePlayer(), toilets.Upgrader()->ActiveZone()->Position());
    ASSERT_TRUE(sandbox.RunUntil([&] { return toilets.Upgrader()->Level() == 1; }, 5));
    EXPECT_EQ(Cabin(0).CurrentState(), BaseCabin::State::OutOfResource);
    EXPECT_EQ(Cabin(1).CurrentState(), BaseCabin::State::OutOfResource);
    EXPECT_TRUE(Shown(Cabin(0).GetObject(), "Stripe")) << "at once, with no guest's door to wait for";

    // SendGuest does not ask whether there is room, so the loop checks before each guest. With
    // both cabins out of paper, all three end up in the queue.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(toilets.CanSendCustomer());
        SendGuest();
    }
    EXPECT_EQ(toilets.QueueLength(), 3);
    EXPECT_FALSE(toilets.CanSendCustomer()) << "three queue places";
}

TEST_F(CabinsTest, ARestockWhileTheLastGuestWalksOutIsKept) {
    Open();
    BaseCabin& cabin = Cabin(0);
    SendGuest();
    // A fresh cabin is Empty too, but with 2 uses; waiting for 1 use left proves that the first
    // guest has been served.
    ASSERT_TRUE(
        sandbox.RunUntil([&] { return cabin.CurrentState() == BaseCabin::State::Empty && cabin.UsesLeft() == 1; }, 4));
    SendGuest();
    ASSERT_TRUE(sandbox.RunUntil([&] { return cabin.CurrentState() == BaseCabin::State::OutOfResource; }, 4));
    // The guest is still on its way out when the roll arrives.
    engine::Object& roll = engine::Template("ToiletPaper").Instantiate();
    roll.Get<ItemToCarry>()->ItemType = TransferableItemType::ToiletPaper;
    // Puts the roll straight into the holder without a player. The state is checked with no frame
    // in between, so the cabin must react inside this call.
    cabin.ResourceHolder()->ForceAddItems({*roll.Get<ItemToCarry>()});
    EXPECT_EQ(cabin.CurrentState(), BaseCabin::State::Empty);
    // Gives the guest time to finish leaving; the end of its visit must not overwrite the
    // restocked state, neither in memory nor in the saved value.
    sandbox.Run(2);
    EXPECT_EQ(SavedState(0), "Empty");
    EXPECT_EQ(cabin.UsesLeft(), 2);
}

TEST_F(CabinsTest, AGuestWhoTookTheCabinWhileTheLastWalkedOutKeepsItAndTheQueueWaits) {
    Open();
    // With the second cabin out of use, the guests can only compete for the first.
    Cabin(1).SetState(BaseCabin::State::OutOfResource);
    BaseCabin& cabin = Cabin(0);
    const engine::Ref<Customer> first = SendGuest();
    ASSERT_TRUE(sandbox.RunUntil([&] { return cabin.CurrentState() == BaseCabin::State::Empty; }, 4));
    // The first guest is still stepping out: the next takes the free cabin at once, the third must queue.
    const engine::Ref<Customer> second = SendGuest();
    SendGuest();
    EXPECT_EQ(cabin.CurrentState(), BaseCabin::State::Reserved);
    EXPECT_EQ(Toilets().QueueLength(), 1);
    ASSERT_TRUE(sandbox.RunUntil([&] { return !first; }, 5));
    // The second guest still holds the cabin, so the departure of the first must not let the
    // queued third guest in.
    EXPECT_EQ(Toilets().QueueLength(), 1);
    EXPECT_TRUE(second);
}

TEST_F(CabinsTest, CabinStatesComeBackAfterARestartAndBusyOnesComeBackEmpty) {
    Open();
    Cabin(1).SetState(BaseCabin::State::OutOfResource);
    SendGuest();
    ASSERT_TRUE(sandbox.RunUntil([&] { return Cabin(0).CurrentState() == BaseCabin::State::Busy; }, 1));
    // Drops the events of the first run, so the list checked at the end holds only what the
    // reopened hotel raises.
    heard.clear();
    hotel->GetObject().SetActive(false);
    hotel->GetObject().Destroy();
    sandbox.RunFrames(1);

    Open();
    EXPECT_EQ(Cabin(0).CurrentState(), BaseCabin::State::Empty);
    // The interrupted visit costs no use: the cabin returns with the full 2.
    EXPECT_EQ(Cabin(0).UsesLeft(), 2);
    EXPECT_EQ(Cabin(1).CurrentState(), BaseCabin::State::OutOfResource);
    EXPECT_THAT(heard, ElementsAre("supply full", "zone alert", "supply empty"));
    // The one payment made before the restart is kept and not counted again.
    EXPECT_FLOAT_EQ(PreferenceStore::GetFloat("MoneyOn_Zone_T.Toilet_Hotel_1"), 10);
}

}  // namespace
