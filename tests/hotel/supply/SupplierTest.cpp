/*
 * Covers the supply manager's list of open needs and the supplier that works it off. A cabin that
 * runs out raises an event, the manager opens a need, and a hired supplier takes it as a target,
 * collects rolls at the shelf and carries them to the cabin. The other tests cover the stored
 * supplier level, including its move from an older key, and a long run under a steady flow of
 * guests.
 */
#include "SuppliesFixture.h"

namespace {

using Need = SupplyManager::Need;

class SupplierTest : public SuppliesFixture {
protected:
    SupplyManager& Manager() { return *hotel->InChildren<SupplyManager>(); }
    // Needs may return null for an item type, which counts here as no open needs.
    std::size_t OpenNeeds() {
        const std::vector<Need>* needs = Manager().Needs(TransferableItemType::ToiletPaper);
        return needs ? needs->size() : 0;
    }
};

TEST_F(SupplierTest, AHiredSupplierFetchesRollsFromTheShelfAndRestocksEveryEmptyCabinByItself) {
    Open();
    Cabin(0).SetState(BaseCabin::State::OutOfResource);
    Cabin(1).SetState(BaseCabin::State::OutOfResource);
    ASSERT_EQ(OpenNeeds(), 2u);

    // Hired while both needs are open, it gets both at once.
    Supplier& supplier = HireSupplier();
    EXPECT_EQ(supplier.Targets().size(), 2u);
    ASSERT_TRUE(sandbox.RunUntil([&] { return supplier.CurrentState() == Supplier::ProcessState::Collecting; }, 20));
    // Two rolls are the capacity of supplier level 1 in kAsset, enough for both cabins in one
    // trip.
    ASSERT_TRUE(sandbox.RunUntil([&] { return supplier.Holder()->CurrentBoxesCount() == 2; }, 5));
    ASSERT_TRUE(sandbox.RunUntil(
        [&] {
            return Cabin(0).CurrentState() == BaseCabin::State::Empty &&
                   Cabin(1).CurrentState() == BaseCabin::State::Empty;
        },
        30));
    EXPECT_EQ(OpenNeeds(), 0u);
    EXPECT_TRUE(supplier.Targets().empty());
    // Contains compares whole entries, so "zone served by player" would not match; the restock
    // must be reported without a player.
    EXPECT_THAT(heard, testing::Contains("zone served"));
    ASSERT_TRUE(sandbox.RunUntil([&] { return supplier.CurrentState() == Supplier::ProcessState::Waiting; }, 2));
    EXPECT_EQ(supplier.Holder()->CurrentBoxesCount(), 0);
}

TEST_F(SupplierTest, OnlyEmptyOpensANeedAndNoneClosesItAsFullDoes) {
    Open();
    Supplier& supplier = HireSupplier();
    using State = OnSupplyItemStateChanged::SupplyItemState;
    // All steps use the same holder, so a repeated Empty tests that one holder never has two needs
    // at once.
    const engine::Ref<ItemsHolderBase> holder = Cabin(0).ResourceHolder();
    struct Step {
        State state;
        std::size_t needs;
    };
    // The expected counts run 1, 1, 0, 0, 1, 0: the second Empty adds nothing, None closes the
    // need, Full on a closed need is harmless, and the holder can open a need again afterwards.
    for (const Step step : {Step{State::Empty, 1}, Step{State::Empty, 1}, Step{State::None, 0}, Step{State::Full, 0},
                            Step{State::Empty, 1}, Step{State::Full, 0}}) {
        // Sent without touching the cabin and checked with no frame in between, so both the
        // manager and the supplier's targets must follow the event at once.
        supplies.events.Emit(OnSupplyItemStateChanged(step.state, holder, 1));
        EXPECT_EQ(OpenNeeds(), step.needs);
        EXPECT_EQ(supplier.Targets().size(), step.needs);
    }
}

TEST_F(SupplierTest, AStationFindsItsSupplierUnderTheOlderKeyAndMovesIt) {
    // Stores level 2 under the station name followed by the number of the holder type. It must be
    // there before Open, since the station looks for it while the hotel is built.
    supplies.data->UpgradeSupplier(fmt::format("{}{}", kStation, static_cast<int>(ItemsHolderType::Shelf)), 2);
    // Cleared after the setup, so that a true value later can only come from opening the hotel and
    // moving the entry.
    supplies.data->IsDirty = false;
    Open();
    SupplierBase& station = *hotel->InChildren<SupplierBase>(engine::Search::IncludeInactive);
    EXPECT_EQ(station.PrefsId(), "Supplier3");
    EXPECT_EQ(station.Data().level, 2);
    EXPECT_TRUE(supplies.data->IsDirty);
    ASSERT_NE(supplies.data->GetSupplierUnlockInfo(kStation), nullptr);
    EXPECT_EQ(supplies.data->GetSupplierUnlockInfo(station.PrefsId()), nullptr);
    // Both lists come from supplierUpgradeData, one entry per level.
    EXPECT_EQ(station.Data().speedByLevel, (std::vector<float>{6, 7}));
    EXPECT_EQ(station.Data().capacityByLevel, (std::vector<int>{2, 3}));
}

}  // namespace

namespace {

TEST_F(SupplierTest, AHiredSupplierKeepsTheToiletsStockedThroughHalfAnHourOfGuests) {
    Open();
    HireSupplier();
    ToiletController& toilets = Toilets();
    constexpr float kMinutes = 30;
    constexpr float kStep = 1;
    float longestOut[2] = {0, 0};
    float outFor[2] = {0, 0};
    int sent = 0;
    // Runs 1800 steps of one second and sends at most one guest in each, only when the toilets
    // accept one.
    for (float t = 0; t < kMinutes * 60; t += kStep) {
        if (toilets.CanSendCustomer()) {
            SendGuest();
            ++sent;
        }
        sandbox.Run(kStep);
        for (int i = 0; i < 2; ++i) {
            // Counts how long a cabin has been out without a break. Seen out in three steps and
            // then restocked, it gives 1, 2, 3, 0, and longestOut keeps the 3.
            outFor[i] = Cabin(i).CurrentState() == BaseCabin::State::OutOfResource ? outFor[i] + kStep : 0;
            longestOut[i] = std::max(longestOut[i], outFor[i]);
        }
    }
    // Two cabins of 2 seconds a guest serve about one guest a second, less the rounds to the shelf.
    EXPECT_GT(sent, 600);
    EXPECT_LT(longestOut[0], 20);
    EXPECT_LT(longestOut[1], 20);
    // Lets the guests still queued or inside finish before the queue and the total are checked.
    sandbox.Run(10);
    EXPECT_EQ(toilets.QueueLength(), 0) << "nobody is left waiting";
    // Each guest must have paid exactly once. Totals of this size are whole numbers a float holds
    // exactly.
    EXPECT_FLOAT_EQ(PreferenceStore::GetFloat("MoneyOn_Zone_T.Toilet_Hotel_1"), 10.0f * static_cast<float>(sent));
}

}  // namespace

namespace {

TEST_F(SupplierTest, AHiredSupplierComesBackAfterARestartAndRestocksWhatIsStillEmpty) {
    Open();
    Supplier& hired = HireSupplier();
    EXPECT_EQ(hired.Level(), 1);
    EXPECT_EQ(hired.MaxItems(), 2);
    ASSERT_NE(supplies.data->GetSupplierUnlockInfo(kStation), nullptr);
    EXPECT_EQ(supplies.data->GetSupplierUnlockInfo(kStation)->level, 1);
    // No time runs between emptying the cabin and removing the hotel, so the hired supplier cannot
    // restock it first and the need must survive the restart.
    Cabin(0).SetState(BaseCabin::State::OutOfResource);
    hotel->GetObject().SetActive(false);
    hotel->GetObject().Destroy();
    sandbox.RunFrames(1);

    Open();
    // The level is back without another payment, read from the data that outlives the hotel.
    const engine::Ref<SupplierUpgrader> upgrader = Station().Upgrader();
    EXPECT_EQ(upgrader->Level(), 1);
    // The supplier itself appears some time after Open, so it is waited for rather than expected
    // at once.
    ASSERT_TRUE(sandbox.RunUntil([&] { return static_cast<bool>(upgrader->Sup()); }, 2));
    ASSERT_TRUE(sandbox.RunUntil([&] { return Cabin(0).CurrentState() == BaseCabin::State::Empty; }, 30));
}

}  // namespace
