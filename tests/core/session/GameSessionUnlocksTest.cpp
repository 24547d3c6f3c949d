/*
 * Checks what the session records when rooms, stands, staff and decorations are unlocked, bought
 * or used. The fixture launches the game and counts the session's events by kind, so a test can
 * set the hotel's saved lists against the events sent and the dirty flag. Two replaceable session
 * hooks, one that applies a decoration and one that looks up a shop item, are swapped for small
 * lambdas, so those tests need no real shop or scenery.
 */
#include "core/boot/BootFixture.h"
#include "core/data/GameData.h"
#include "core/events/CoreEvents.h"
#include "core/money/MoneyFields.h"
#include "core/money/Price.h"
#include "core/session/SessionEvents.h"
#include "core/session/SessionSeams.h"

namespace {

class GameSessionUnlocksTest : public BootFixture {
protected:
    GameSessionUnlocksTest() {
        Launch();
        // The records live only while they are emitted, so only their kinds are kept.
        Session().Events().Listener.Add(&Session(), [this](const IEvent& record) {
            // A failed pointer cast gives null, so each line adds 1 only for its own kind of event
            // and 0 for the others.
            rooms += dynamic_cast<const UnlockRoomEvent*>(&record) != nullptr;
            stands += dynamic_cast<const UnlockStendEvent*>(&record) != nullptr;
            staff += dynamic_cast<const StaffEvent*>(&record) != nullptr;
            bought += dynamic_cast<const BuyCustomizeEvent*>(&record) != nullptr;
            used += dynamic_cast<const CustomizeEvent*>(&record) != nullptr;
        });
    }
    // Looked up on each call, so it follows the current hotel instead of holding on to one.
    HotelData& Hotel() const { return *Data().currentHotel; }
    int rooms = 0, stands = 0, staff = 0, bought = 0, used = 0;
};

TEST(GameSessionContinuity, TheTextFollowsTheItemTypeAndLevel) {
    struct Case {
        UpgradeEventType type;
        int level;
        std::string_view sign, text;
    };
    // A room's number is its level less one: level 1 unlocks B0 and level 3 upgrades to B2. Zones,
    // toilets and vending machines leave the level out, and a type without a text gives an empty
    // string.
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
    // The second call raises the level to 2 and adds item 0 to the sequence after item 2, while
    // the room stays listed once. Only this call passes true, hence a single room event.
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
    // The list drops the duplicate but the event does not: each call sends one.
    EXPECT_EQ(stands, 2);
    EXPECT_TRUE(Data().IsDirty);

    Session().BuyConcierge(ConciergeId::Reception_2);
    Session().BuyConcierge(ConciergeId::Reception_2);
    EXPECT_EQ(std::ranges::count(Hotel().unlockConcierge, ConciergeId::Reception_2), 1);

    Session().CanCollectMoneyConcierge();
    Session().CanCollectMoneyCleaner();
    EXPECT_TRUE(Hotel().conciergeCanCollectMoney);
    EXPECT_TRUE(Hotel().cleanerCanCollectMoney);
    // The four staff calls above send two staff events between them.
    EXPECT_EQ(staff, 2);
}

TEST_F(GameSessionUnlocksTest, AReceptionistLevelIsBoughtOnlyWhenItCanBePaid) {
    Wallet& wallet = *Data().wallet;
    // Withdraws exactly the current balance, so the wallet is empty whatever money the game starts
    // with.
    wallet.Withdraw(CostOf({Currency::Dollar, wallet.GetValue(Currency::Dollar)}));
    const int level = Hotel().conciergeLevel;
    Data().IsDirty = false;
    // With no money the call changes neither the level nor the dirty flag, and it reports no
    // error.
    Session().UpConciergeLevel();
    EXPECT_EQ(Hotel().conciergeLevel, level);
    EXPECT_FALSE(Data().IsDirty);

    Session().CollectMoney(Price(Currency::Dollar, 1e7f));
    // Collecting money sets the flag too, so it is cleared again before the purchase that is being
    // tested.
    Data().IsDirty = false;
    Session().UpConciergeLevel();
    EXPECT_EQ(Hotel().conciergeLevel, level + 1);
    EXPECT_TRUE(Data().IsDirty);
}

TEST_F(GameSessionUnlocksTest, CustomisationIsPaidForThenPutInUseAndSaved) {
    std::vector<int> shown;
    // Records the ids in the order they are applied, which shows both what was put on display and
    // what was not.
    SessionSeams::ApplyCustomization() = [&](CustomizeTargetType, const ShopItemData& item) {
        shown.push_back(item.id);
    };
    const ShopItemData bed{CustomizationItemType::Bed, 3, CostOf({Currency::Dollar, 50})};
    const CustomizeTargetType room = CustomizeTargetType::Room;
    Wallet& wallet = *Data().wallet;
    wallet.Withdraw(CostOf({Currency::Dollar, wallet.GetValue(Currency::Dollar)}));

    // With an empty wallet the purchase returns false, and using the item is then ignored without
    // an event, because it has a price and is not unlocked.
    EXPECT_FALSE(Session().BuyCustomize(room, bed));
    Session().UseCustomize(room, bed);  // priced and locked
    EXPECT_EQ(bought + used, 0);
    EXPECT_FALSE(Hotel().GetUnlockedCustomize(room, bed.type, bed.id));

    Session().CollectMoney(Price(Currency::Dollar, 50));
    EXPECT_TRUE(Session().BuyCustomize(room, bed));
    EXPECT_EQ(bought, 1);
    ASSERT_TRUE(Hotel().GetUnlockedCustomize(room, bed.type, bed.id));
    // Buying unlocks the item but does not put it in use; that takes the separate call below.
    EXPECT_FALSE(Hotel().GetUsedCustomize(room, bed.type));

    Data().IsDirty = false;
    Session().UseCustomize(room, bed);
    EXPECT_TRUE(Data().IsDirty);
    ASSERT_TRUE(Hotel().GetUsedCustomize(room, bed.type));
    EXPECT_EQ(Hotel().GetUsedCustomize(room, bed.type)->id, 3);
    EXPECT_EQ(used, 1);
    // One entry only: neither the refused attempt nor the purchase applied anything.
    EXPECT_EQ(shown, std::vector<int>{3});
}

TEST_F(GameSessionUnlocksTest, APreviewGivesBackTheItemInUse) {
    std::vector<int> shown;
    SessionSeams::ApplyCustomization() = [&](CustomizeTargetType, const ShopItemData& item) {
        shown.push_back(item.id);
    };
    // Finds an item for whatever id is asked, with an empty cost, so a restore can always turn the
    // remembered id back into an item.
    SessionSeams::FindShopItem() = [](CustomizeTargetType, CustomizationItemType type,
                                      int id) -> std::optional<ShopItemData> { return ShopItemData{type, id, {}}; };
    const CustomizeTargetType hotel = CustomizeTargetType::Hotel;
    Session().UseCustomize(hotel, {CustomizationItemType::Floor, 2, {}});
    // A preview applies the item at once and returns the function that undoes it; nothing is
    // restored until that function is called.
    const auto restore = Session().TryCustomize(hotel, {CustomizationItemType::Floor, 5, {}});
    restore();
    // nothing in use of a kind: the catalogue's entry 0 comes back
    Session().TryCustomize(hotel, {CustomizationItemType::Sofa, 4, {}})();
    // In order: floor 2 put in use, floor 5 previewed, floor 2 restored, sofa 4 previewed, and
    // entry 0 restored.
    EXPECT_EQ(shown, (std::vector<int>{2, 5, 2, 4, 0}));
}

}  // namespace
