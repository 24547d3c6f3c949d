/*
 * Feeds game events to the Analytics listener over the session bus and checks what reaches the
 * publisher, read back from the call log in the sandbox's data folder. The tests move time with
 * sandbox.Run, since sums and timers depend on it. Level counters and open chunks live in the
 * PreferenceStore, which outlasts a listener, so NewRun swaps the listener to imitate a restart.
 * The log keeps growing within a test, so later checks see the earlier calls too.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "core/session/SessionEvents.h"
#include "hotel/zones/ZoneStateEvent.h"
#include "platform/AnalyticsRewardOfferEvent.h"
#include "platform/InappPopupOpenEvent.h"
#include "platform/analytics/Analytics.h"
#include "progression/ProgressFixture.h"
#include "progression/unlock/UnlockZone.h"
#include "progression/upgrades/BaseUpgrader.h"
#include "ui/hud/StarsAddEvent.h"

namespace {

using nlohmann::json;

class TestPlace : public BaseObject {};

/// An upgrader that only counts its levels.
class TestUpgrader : public BaseUpgrader {
public:
    bool IsFullyUpgraded() const override { return currentLevel >= 3; }
    void SetLevel(int level) { currentLevel = level; }
    void SetTarget(engine::Ref<BaseObject> target) { data.target = target; }

protected:
    void UpgradeActions(bool, bool) override {}
};

class AnalyticsTest : public ProgressFixture {
protected:
    AnalyticsTest() {
        sandbox.Types().Add<TestPlace, TestUpgrader>();
        NewRun();
    }

    /// The listener as a new run of the game makes it: its counters come from the store.
    void NewRun() {
        // Null on the first call, from the constructor. Later the old listener goes first, so that
        // two of them do not answer the same event.
        if (analytics) analytics->GetObject().Destroy();
        analytics = sandbox.Spawn("Analytics: {}").Get<Analytics>().Get();
        analytics->Initialize(*session);
    }
    void Emit(const IEvent& record) { session->bus.Emit(record); }

    // Spawns one object with both the place and its upgrader and points the upgrader at that
    // place, whose id ends up in the chunk keys, as in Hotel_1_Room_1. The id and kind are pasted
    // into YAML unquoted, so they must be plain words.
    TestUpgrader& Upgrader(const std::string& id, const std::string& kind, int level) {
        engine::Object& object =
            sandbox.Spawn("TestPlace: {id: " + id + "}\nTestUpgrader: {upgradeEventType: " + kind + "}\n");
        TestUpgrader& upgrader = *object.Get<TestUpgrader>();
        upgrader.SetLevel(level);
        upgrader.SetTarget(object.Get<TestPlace>());
        return upgrader;
    }
    void ItemBecameBuyable(TestUpgrader& upgrader) { Emit(ItemUpgradeUnlockedEvent(&upgrader)); }

    /// The arguments of every recorded call of that name, in order.
    std::vector<json> Calls(std::string_view name) const {
        // Reads the whole log anew, one JSON object a line. With no log yet, no line is read and
        // the result is empty, which the checks for silence rely on.
        std::vector<json> found;
        std::ifstream file(sandbox.DataFolder() / sdk::CallLog::kFileName);
        for (std::string line; std::getline(file, line);) {
            json call = json::parse(line);
            if (call["call"] == name) found.push_back(call["args"]);
        }
        return found;
    }
    std::vector<json> Events(std::string_view name) const {
        std::vector<json> found;
        for (json& args : Calls("trackEvent"))
            if (args[0] == name) found.push_back(args);
        return found;
    }

    Analytics* analytics = nullptr;
};

TEST_F(AnalyticsTest, SumsDollarsPerPlaceAndSendsThemOnceThePlaceIsQuiet) {
    // Ten bills of 5, 0.3 s apart, never leave the half second of quiet that ends a sum. They go
    // out as one call with the total of 50 and the 100 of the first bill, not the 145 of the last.
    for (int bill = 0; bill < 10; ++bill) {
        Emit(CurrencyChangeEvent("reception", 5, 100 + bill * 5.0f, Currency::Dollar));
        sandbox.Run(0.3f);
    }
    Emit(CurrencyChangeEvent("tips", 20, 7.9f, Currency::Dollar));
    // 20 and -20 cancel out, and a sum of 0 goes out as an outcome; its 7 is the first event's 7.9
    // cut to a whole number.
    Emit(CurrencyChangeEvent("tips", -20, 27.9f, Currency::Dollar));
    EXPECT_TRUE(Calls("trackSoftIncome").empty()) << "the reception has not been quiet for half a second yet";
    sandbox.Run(0.6f);
    EXPECT_EQ(Calls("trackSoftIncome"), (std::vector<json>{json::parse(R"([50, 100, "reception"])")}));
    EXPECT_EQ(Calls("trackSoftOutcome"), (std::vector<json>{json::parse(R"([0, 7, "tips"])")}));
    sandbox.Run(1);
    EXPECT_EQ(Calls("trackSoftIncome").size(), 1u) << "a sum is sent once";
}

TEST_F(AnalyticsTest, TicketsAreSentAtOnceAndAdMoneyNotAtAll) {
    Emit(CurrencyChangeEvent("shop", -10, 30.7f, Currency::Ticket));
    // No time runs before the checks, so tickets skip the waiting sum. Fractions are cut, 2.5 to 2
    // and 20.2 to 20, and an outcome loses its sign.
    Emit(CurrencyChangeEvent("rw_button", 2.5f, 20.2f, Currency::Ticket));
    EXPECT_EQ(Calls("trackHardOutcome"), (std::vector<json>{json::parse(R"([10, 30, "shop"])")}));
    EXPECT_EQ(Calls("trackHardIncome"), (std::vector<json>{json::parse(R"([2, 20, "rw_button"])")}));
    // Three changes that must stay silent: a place named shopAd_Room, the AD currency and an
    // amount of 0. The second that follows is longer than a dollar sum would wait.
    Emit(CurrencyChangeEvent("shopAd_Room", -50, 100, Currency::Dollar));
    Emit(CurrencyChangeEvent("rw_button", 1, 0, Currency::AD));
    Emit(CurrencyChangeEvent("reception", 0, 0, Currency::Dollar));
    sandbox.Run(1);
    EXPECT_TRUE(Calls("trackSoftIncome").empty());
    EXPECT_TRUE(Calls("trackSoftOutcome").empty());
}

TEST_F(AnalyticsTest, UnlocksAndHiresRaiseTheLevelAndZonesTheZoneCounterToo) {
    // Its kind is Room, like that of Room_1 below, so it is the storage name that keeps it out.
    Emit(UnlockRoomEvent("Hallway_STORAGE_1", &Upgrader("Storage", "Room", 1)));
    EXPECT_EQ(analytics->Level(), 0) << "a storage room counts for nothing";
    Emit(UnlockRoomEvent("Room_1", &Upgrader("Room_1", "Room", 1)));
    Emit(StaffEvent());
    Emit(UnlockRoomEvent("Zone_2", &Upgrader("Zone_2", "Zone", 1)));
    EXPECT_EQ(analytics->Level(), 3);
    // One zone unlock gives 2 because this counter starts at 1, whereas the level starts at 0.
    EXPECT_EQ(analytics->ZonesLevel(), 2);
    EXPECT_EQ(Calls("trackLevelCompleted"), (std::vector<json>{json{1, 0}, json{2, 0}, json{3, 0}}));
    // Completing level n starts n + 1 at once. json{2} is the array [2], not the number 2, so it
    // matches an argument list.
    EXPECT_EQ(Calls("trackLevelStarted"), (std::vector<json>{json{2}, json{3}, json{4}}));

    NewRun();
    EXPECT_EQ(analytics->Level(), 3) << "the counters live in the store";
    EXPECT_EQ(analytics->ZonesLevel(), 2);
}

TEST_F(AnalyticsTest, AChunkRunsFromItsFirstOfferToItsFirstLevelAndKeepsItsNumber) {
    TestUpgrader& room = Upgrader("Room_1", "Room", 0);
    TestUpgrader& waiter = Upgrader("Waiter_1", "Waiter", 0);
    ItemBecameBuyable(room);
    ItemBecameBuyable(waiter);
    ItemBecameBuyable(room);  // offered again while open
    EXPECT_EQ(Events("chunk_started"),
              (std::vector<json>{json{"chunk_started", 1, 0, "room"}, json{"chunk_started", 2, 0, "waiter"}}));
    // The two offers took 1 and 2, so 3 is the next number; the repeated offer took none.
    EXPECT_EQ(analytics->SublevelNumber(), 3);
    ASSERT_TRUE(analytics->OpenChunks().contains("Hotel_1_Room_1"));

    // 2 s is short of the first step, so the room reports 0. With the 3 s below, the waiter has
    // been open for 5 s, one full step, and reports 3.
    sandbox.Run(2);
    room.SetLevel(1);
    Emit(UnlockRoomEvent("Room_1", &room));
    EXPECT_EQ(Events("chunk_completed"), (std::vector<json>{json{"chunk_completed", 1, 0, "room"}}))
        << "timers grow in steps of three seconds";
    sandbox.Run(3);
    waiter.SetLevel(1);
    Emit(StaffEvent(&waiter));
    EXPECT_EQ(Events("chunk_completed").back(), (json{"chunk_completed", 2, 3, "waiter"}));
    EXPECT_TRUE(analytics->OpenChunks().empty());
    EXPECT_EQ(PreferenceStore::GetString(Analytics::kChunkItemsKey), "{}");
}

TEST_F(AnalyticsTest, OpenChunksComeBackFromTheStoreAndRoundHalvesToEven) {
    // Written before NewRun() because the listener reads its open chunks when it starts. 6.5 is
    // the telling value: rounding to even gives 6, rounding halves up would give 7.
    PreferenceStore::SetString(Analytics::kChunkItemsKey,
                               R"({"Hotel_1_Room_1": {"itemNumber": 4, "timer": 7.5},
                                   "Hotel_1_Room_2": {"itemNumber": 5, "timer": 6.5}})");
    NewRun();
    for (const char* id : {"Room_1", "Room_2"}) Emit(UnlockRoomEvent(id, &Upgrader(id, "Room", 1)));
    EXPECT_EQ(Events("chunk_completed"),
              (std::vector<json>{json{"chunk_completed", 4, 8, "room"}, json{"chunk_completed", 5, 6, "room"}}));
}

TEST_F(AnalyticsTest, AStoredValueThatIsNoTableCountsAsAnEmptyOne) {
    for (const char* stored :
         {"not json", "[1, 2]", R"({"Hotel_1_Room_1": 3})", R"({"Hotel_1_Room_1": {"timer": 1}})"}) {
        PreferenceStore::SetString(Analytics::kChunkItemsKey, stored);
        NewRun();
        EXPECT_TRUE(analytics->OpenChunks().empty()) << stored;
        Emit(UnlockRoomEvent("Room_1", &Upgrader("Room_1", "Room", 1)));
        EXPECT_TRUE(Events("chunk_completed").empty()) << stored;
    }
    ItemBecameBuyable(Upgrader("Room_9", "Room", 0));
    // The first offer replaces the broken text with a proper table, numbered from 1. Parsed values
    // are compared, so spacing and key order do not matter.
    EXPECT_EQ(json::parse(PreferenceStore::GetString(Analytics::kChunkItemsKey)),
              json::parse(R"({"Hotel_1_Room_9": {"itemNumber": 1, "timer": 0}})"));
}

TEST_F(AnalyticsTest, AZoneOfferIsRememberedAsTheLastZoneAndStartsNoChunk) {
    ItemBecameBuyable(Upgrader("Zone_2", "Zone", 0));
    EXPECT_EQ(PreferenceStore::GetString(Analytics::kLastZoneKey), "Hotel_1_Zone_2");
    EXPECT_TRUE(analytics->OpenChunks().empty());
}

TEST_F(AnalyticsTest, ReportsStarsUpgradesZonesOffersAndTheShop) {
    Emit(StarsAddEvent({}, 3, 8, 1, false, "room"));
    AnalyticsItemUpgrade upgrade(2, 150, "room");
    upgrade.premium = 1;
    upgrade.design = 2;
    Emit(upgrade);
    // The first flag picks special or general, the second alert or fulfill. In a fulfill the third
    // sets the first number: true gives 0, false gives 1. A special alert for Pool is named
    // towels.
    Emit(ZoneStateEvent(true, true, false, UpgradeEventType::Pool));
    Emit(ZoneStateEvent(false, true, false, UpgradeEventType::Pool));
    Emit(ZoneStateEvent(true, false, true, UpgradeEventType::Toilet));
    Emit(ZoneStateEvent(false, false, false, UpgradeEventType::Bar));
    // None sends nothing, so four states give three events, with 12.9 cut to 12.
    for (RewardOfferState state : {RewardOfferState::None, RewardOfferState::OfferShown, RewardOfferState::OfferClick,
                                   RewardOfferState::OfferGet})
        Emit(AnalyticsRewardOfferEvent("vip", state, 12.9f));
    Emit(InappPopupOpenEvent("", PopupType::OfferPopup, InappPopupOpenEvent::OpenSource::None));
    Emit(InappPopupOpenEvent("", PopupType::InAppPopup, InappPopupOpenEvent::OpenSource::None));

    const std::vector<json> expected = {
        json{"stars_income", 3, 8, "room"},
        json{"open_upgrade", 2, 150, "room", R"({"premiumUpgrade":1,"design":2})"},
        json{"specialZone_alert", "towels"},
        json{"generalZone_alert", "pool"},
        json{"specialZone_fulfill", 0, 0, "toilet"},
        json{"generalZone_fulfill", 1, 0, "bar"},
        json{"rewarded_offer_alert", 12, 0, "vip"},
        json{"rewarded_offer_click", 12, 0, "vip"},
        json{"rewarded_offer_get", 12, 0, "vip"},
        json{"shop"},
    };
    EXPECT_EQ(Calls("trackEvent"), expected);
}

TEST_F(AnalyticsTest, HearsNothingOnceTheHotelIsLeftButStillSendsWhatWasPending) {
    Emit(CurrencyChangeEvent("reception", 5, 0, Currency::Dollar));
    analytics->Deinitialize();
    // Were this heard, the sum would be 10; the [5, 0] below is the first bill alone, sent after
    // the listener has left the bus.
    Emit(CurrencyChangeEvent("reception", 5, 5, Currency::Dollar));
    Emit(StaffEvent());
    sandbox.Run(1);
    EXPECT_EQ(Calls("trackSoftIncome"), (std::vector<json>{json::parse(R"([5, 0, "reception"])")}));
    EXPECT_EQ(analytics->Level(), 0);
}

}  // namespace
