#include "core/boot/BootFixture.h"
#include "core/data/GameData.h"
#include "core/events/CoreEvents.h"
#include "core/money/MoneyFields.h"
#include "core/money/Price.h"
#include "core/session/SessionEvents.h"

namespace {

class GameSessionUnlocksTest : public BootFixture {
protected:
    GameSessionUnlocksTest() {
        Launch();
        // The records live only while they are emitted, so only their kinds are kept.
        Session().Events.Listener.Add(&Session(), [this](const IEvent& record) {
            rooms += dynamic_cast<const UnlockRoomEvent*>(&record) != nullptr;
            stands += dynamic_cast<const UnlockStendEvent*>(&record) != nullptr;
            staff += dynamic_cast<const StaffEvent*>(&record) != nullptr;
        });
    }
    HotelData& Hotel() const { return *Data().currentHotel; }
    int rooms = 0, stands = 0, staff = 0;
};

TEST(GameSessionContinuity, TheTextFollowsTheItemTypeAndLevel) {
    struct Case {
        UpgradeEventType type;
        int level;
        std::string_view sign, text;
    };
    const Case cases[] = {
        {UpgradeEventType::Room, 1, "B", "unlockroom_B0_R"},
        {UpgradeEventType::Room, 3, "B", "upgraderoom_B2_R"},
        {UpgradeEventType::Zone, 1, "C", "extension_C_R"},
        {UpgradeEventType::Toilet, 2, "A", "unlockribbon_A_R"},
        {UpgradeEventType::Vending, 1, "A", "unlockribbon_A_R"},
        {UpgradeEventType::Cleaner, 1, "A", ""},
        {UpgradeEventType::None, 1, "A", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameSession::ContinuityText(c.type, c.level, c.sign, "R"), c.text) << engine::EnumName(c.type);
}

TEST_F(GameSessionUnlocksTest, ARoomIsRecordedOnceAndTheBusHearsOnlyWhenAsked) {
    Data().IsDirty = false;
    Session().UpgradeRoom("Room_7", {}, 1, 2, false);
    Session().UpgradeRoom("Room_7", {}, 2, 0, true);
    EXPECT_TRUE(Data().IsDirty);
    EXPECT_EQ(std::ranges::count(Hotel().unlockItems, "Room_7"), 1);
    ASSERT_TRUE(Data().GetRoomUpgrades("Room_7"));
    EXPECT_EQ(Data().GetRoomUpgrades("Room_7")->roomLevel, 2);
    EXPECT_EQ(Data().GetRoomUpgrades("Room_7")->usedItemsSequence, (std::vector<int>{2, 0}));
    EXPECT_EQ(rooms, 1);
    // without an upgrader the item has no type, so the platform hears nothing
    EXPECT_EQ(Calls("TJCustomEvent", "self_Continuity"), 0);
}

TEST_F(GameSessionUnlocksTest, StandsAndStaffAreRecordedOnce) {
    Data().IsDirty = false;
    Session().UnlockStend("Stand_1");
    Session().UnlockStend("Stand_1");
    EXPECT_EQ(std::ranges::count(Hotel().unlockItems, "Stand_1"), 1);
    EXPECT_EQ(stands, 2);
    EXPECT_TRUE(Data().IsDirty);

    Session().BuyConcierge(ConciergeId::Reception_2);
    Session().BuyConcierge(ConciergeId::Reception_2);
    EXPECT_EQ(std::ranges::count(Hotel().unlockConcierge, ConciergeId::Reception_2), 1);

    Session().CanCollectMoneyConcierge();
    Session().CanCollectMoneyCleaner();
    EXPECT_TRUE(Hotel().conciergeCanCollectMoney);
    EXPECT_TRUE(Hotel().cleanerCanCollectMoney);
    EXPECT_EQ(staff, 2);
}

TEST_F(GameSessionUnlocksTest, AReceptionistLevelIsBoughtOnlyWhenItCanBePaid) {
    Wallet& wallet = *Data().wallet;
    wallet.Withdraw(CostOf({Currency::Dollar, wallet.GetValue(Currency::Dollar)}));
    const int level = Hotel().conciergeLevel;
    Data().IsDirty = false;
    Session().UpConciergeLevel();
    EXPECT_EQ(Hotel().conciergeLevel, level);
    EXPECT_FALSE(Data().IsDirty);

    Session().CollectMoney(Price(Currency::Dollar, 1e7f));
    Data().IsDirty = false;
    Session().UpConciergeLevel();
    EXPECT_EQ(Hotel().conciergeLevel, level + 1);
    EXPECT_TRUE(Data().IsDirty);
}

}  // namespace
