/*
 * Checks stored preferences from the raw key-value store up to typed values, dates as text,
 * comma-joined lists and money per place. Typed values keep a cached copy, so the tests read back
 * through the store or through a second object with the same key to see what was really written.
 * Saving and then restarting the sandbox shows what lasts.
 */
#include "core/storage/BaseObject.h"
#include "core/storage/DateText.h"
#include "core/storage/PreferenceStore.h"
#include "core/storage/PrefsScalar.h"
#include "core/storage/PrefsString.h"
#include "core/storage/PrefsStringList.h"
#include "support/Sandbox.h"

namespace {

using namespace Core::Storage::Prefs;
using namespace std::chrono;

const engine::DateTime kNoon{sys_days{year{2025} / 6 / 2} + hours{12}};

TEST(PreferenceStoreTest, BoolsAreOneAndZero) {
    Sandbox sandbox;
    // The two readers disagree on a number other than 0 and 1: for 2 the store's GetBool gives
    // false and PrefsBool gives true.
    PreferenceStore::SetInt("flag", 2);
    EXPECT_FALSE(PreferenceStore::GetBool("flag"));
    EXPECT_TRUE(PrefsBool("flag", false).Value());
    EXPECT_TRUE(PreferenceStore::GetBool("absent", true));

    PrefsBool sound("IsSoundEnabled", true);
    sound.SetValue(false);
    EXPECT_EQ(PreferenceStore::GetInt("IsSoundEnabled", -1), 0);
    PreferenceStore::SetBool("IsSoundEnabled", true);
    EXPECT_FALSE(sound.Value());  // the cache trusts itself
    // Read looks in the store again and so finds the 1 that was written past the cached value.
    EXPECT_TRUE(sound.Read(false));
}

TEST(PreferenceStoreTest, DatesGoThroughTextToWholeSeconds) {
    Sandbox sandbox;
    // The fallback is cut to whole seconds too: 12:00:00.7 comes back as 12:00:00.
    EXPECT_EQ(PreferenceStore::GetDateTime("absent", kNoon + milliseconds{700}), kNoon);

    PreferenceStore::SetDateTime("LastGotOfflineRewardTime_", kNoon + minutes{5});
    EXPECT_EQ(PreferenceStore::GetString("LastGotOfflineRewardTime_"), "2025-06-02 12:05:00");
    EXPECT_EQ(PreferenceStore::GetDateTime("LastGotOfflineRewardTime_", kNoon), kNoon + minutes{5});

    PreferenceStore::SetString("broken", "next tuesday");
    ExpectError("PreferenceStore Key: broken can't convert to DateTime");
    // Text that can't be read gives the zero date, not the fallback passed in, which serves for a
    // missing key.
    EXPECT_EQ(PreferenceStore::GetDateTime("broken", kNoon), DateText::kZeroDate);
}

TEST(DateTextTest, ReadsAndWritesBothForms) {
    EXPECT_EQ(DateText::ToJson(kNoon), "\"2025-06-02T12:00:00Z\"");
    EXPECT_EQ(DateText::ToJson(kNoon + milliseconds{250}), "\"2025-06-02T12:00:00.25Z\"");
    EXPECT_EQ(DateText::ToJson(DateText::kZeroDate), "\"0001-01-01T00:00:00Z\"");
    for (const engine::DateTime date : {kNoon, kNoon + engine::TimeSpan{1234567}, DateText::kZeroDate}) {
        // The JSON form brings a date back exactly; the plain form on the next line drops the
        // fraction of a second.
        EXPECT_EQ(DateText::FromJson(DateText::ToJson(date)), date);
        EXPECT_EQ(DateText::Parse(DateText::Format(date)), floor<seconds>(date));
    }
    EXPECT_EQ(DateText::Parse("2025/6/2"), sys_days{year{2025} / 6 / 2});
    // A date that doesn't exist is refused rather than rolled over: 30 February doesn't turn into
    // 2 March. Missing quotes and trailing text are refused as well.
    for (const char* bad : {"", "2025-06-02T12:00:00Z", "\"2025-02-30T12:00:00Z\"", "\"12:00\"", "\"2025-06-02 25:00\"",
                            "\"2025-06-02T12:00:00Z\" and more"}) {
        EXPECT_EQ(DateText::FromJson(bad), std::nullopt) << bad;
    }
}

TEST(TypedPreferencesTest, WriteOnlyOnAChangeOrWhenAsked) {
    Sandbox sandbox;
    PrefsInt level("Level", 0);
    // Equal to the default, so nothing is written; the key appears only with the explicit Save.
    level.SetValue(0);
    EXPECT_FALSE(PreferenceStore::HasKey("Level"));
    level.Save();
    EXPECT_TRUE(PreferenceStore::HasKey("Level"));
    level.SetValue(4);
    EXPECT_EQ(PrefsInt("Level", 0).Value(), 4);

    PrefsFloat ratio("ratio", 0.5f);
    ratio.SetValue(0.25f);
    EXPECT_EQ(PreferenceStore::GetFloat("ratio"), 0.25f);

    PrefsString hotel("currentHotelId", "Hotel_1");
    EXPECT_EQ(hotel.Value(), "Hotel_1");
    hotel.SetValue("Hotel_2");
    PreferenceStore::Save();
    sandbox.Restart();
    EXPECT_EQ(PrefsString("currentHotelId", "Hotel_1").Value(), "Hotel_2");
    EXPECT_EQ(PrefsInt("Level", 0).Value(), 4);
}

TEST(TypedPreferencesTest, StringListsAreJoinedByCommas) {
    Sandbox sandbox;
    // An empty default comes back as one empty item, so code that counts items gets 1 here, not 0.
    EXPECT_THAT(PrefsStringList("absent", {}).Items(), testing::ElementsAre(""));

    PrefsStringList states("sent_tutorial_states", {"start"});
    states.Add("walk, then serve");
    EXPECT_FALSE(PreferenceStore::HasKey("sent_tutorial_states"));
    // The first Add stayed in memory. With Autosave on, the next one writes the whole list, the
    // earlier item included.
    states.Autosave = true;
    states.Add("pay");
    EXPECT_EQ(PreferenceStore::GetString("sent_tutorial_states"), "start,walk, then serve,pay");
    // Commas inside an item are not escaped, so the three items written are read back as four.
    EXPECT_THAT(PrefsStringList("sent_tutorial_states", {}).Items(),
                testing::ElementsAre("start", "walk", " then serve", "pay"));

    EXPECT_TRUE(states.Remove("start"));
    EXPECT_FALSE(states.Remove("start"));
    // Removing "start" moved the rest down, so index 0 is "walk, then serve". Once it is replaced,
    // the three-letter "pay" is the one item the predicate matches.
    states.Set(0, "walk");
    EXPECT_EQ(states.RemoveAll([](const std::string& s) { return s.size() == 3; }), 1);
    EXPECT_EQ(PreferenceStore::GetString("sent_tutorial_states"), "walk");
    EXPECT_THROW(states.RemoveAt(3), std::out_of_range);
    EXPECT_THROW((void)states[1], std::out_of_range);
}

TEST(BaseObjectTest, KeepsTheMoneyOfAPlaceApartInEachHotel) {
    Sandbox sandbox;
    BaseObject::SetStoredMoney("Lobby.Reception", "Hotel_1", 120);
    BaseObject::SetStoredMoney("Lobby.Reception", "Hotel_2", 7.5f);
    // The key joins place and hotel, which keeps the 7.5 here from overwriting the 120 of Hotel_1.
    EXPECT_EQ(PreferenceStore::GetFloat("MoneyOn_Lobby.Reception_Hotel_2"), 7.5f);
    EXPECT_EQ(BaseObject::GetStoredMoney("Lobby.Reception", "Hotel_1"), 120);
    EXPECT_EQ(BaseObject::GetStoredMoney("Lobby.Reception", "Hotel_3"), 0);
}

}  // namespace
