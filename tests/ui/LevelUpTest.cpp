/*
 * Follows a level-up from the stars that reach the target to the reward that is paid for it. Earn
 * changes the star total and leaves a pending mark at once; the level and its popup come after the
 * show delay; the money comes when the popup is answered, closed or left behind by a hotel switch.
 * The fixture's listener gathers star events, payments and levels in lists, and tests compare
 * whole lists so that a second payment or level would show. Hooks in LevelUpSeams decide what a
 * level brings. The last class repeats the popup under another publisher channel.
 */
#include "LevelUpFixture.h"
#include "core/session/LevelUpSeams.h"
#include "core/storage/PreferenceStore.h"
#include "platform/ui/OppoBearingPopup.h"
#include "ui/stars/NewItemSlot.h"

namespace {

// Holds the level that has been reached but not yet raised: 1 between Earn and the end of the show
// delay, 0 once the level has gone up.
constexpr std::string_view kPendingKey = "hotel_level_pending_Hotel_1";
constexpr std::string_view kWatch = "Panel/Content/Watch";
// Seconds to run so that a video just started has ended and its reward has been paid.
constexpr float kVideo = 3.5f;

class LevelUpTest : public LevelUpFixture {
protected:
    /// Eight stars of ten for level 1, 25 for level 2.
    void StartNearLevel() {
        Start({{10, 200}, {25, 300}});
        // The total is written after the listener is in place but not through Earn, so starEvents
        // holds only what the test itself earns.
        Hotel().StartsCount = 8;
    }
    int Cards() const { return static_cast<int>(LevelUpPopup()->AllInChildren<NewItemSlot>().size()); }
    // Both lists are compared as a whole, so a second payment, a payment from another place or an
    // extra level fails here as much as a missing one. They cover all that was heard since Start.
    void ExpectPaidOnce(float dollars) {
        EXPECT_EQ(paid, (std::vector<std::pair<std::string, float>>{{"stars_popup", dollars}}));
        EXPECT_EQ(hotelLevels, (std::vector<int>{1}));
    }
};

TEST_F(LevelUpTest, ReachingTheTargetRaisesTheLevelAMomentLaterAndNoThanksPaysThePlainReward) {
    StartNearLevel();
    const float before = Dollars();
    Earn(3);
    // The total, the event and the pending mark change inside Earn itself, while the level waits
    // for the 0.85 s show delay and is still 0.
    EXPECT_EQ(Hotel().StartsCount, 11);
    EXPECT_EQ(starEvents, (std::vector<int>{1}));
    EXPECT_EQ(PreferenceStore::GetInt(kPendingKey), 1);
    EXPECT_EQ(Hotel().UpgradeLevel, 0);

    sandbox.Run(1);
    EXPECT_EQ(Hotel().UpgradeLevel, 1);
    EXPECT_EQ(PreferenceStore::GetInt(kPendingKey), 0);
    EXPECT_EQ(Session().GetTargetStarsCount(0, true), 25);
    EXPECT_EQ(Calls("TJCustomEvent", "self_Upgrade"), 1);
    ASSERT_TRUE(LevelUpPopup());
    // The popup shows the level counted from one: UpgradeLevel is 1 now, so the star reads 2.
    EXPECT_EQ(LevelUpPopup()->Find("Star/Level")->Get<engine::Label>()->Text(), "2");
    EXPECT_EQ(LevelUpPopup()->Find("Panel/Content/Reward/Amount")->Get<engine::Label>()->Text(), "+200");
    EXPECT_EQ(LevelUpPopup()->Find(std::string(kWatch) + "/Label")->Get<engine::Label>()->Text(), "X2");

    sandbox.Run(1);
    Decline();
    ExpectPaidOnce(200);
    EXPECT_FLOAT_EQ(Dollars(), before + 200);
    EXPECT_EQ(Calls("OpenAd", "level_win"), 1);
    sandbox.Run(1);
    EXPECT_FALSE(LevelUpPopup());
    // 11 of 25 stars towards level 2: the total counts, not what came since
    Earn(13);
    // 11 + 13 = 24, one short of 25, so nothing is raised. The single star that follows makes
    // exactly 25, and meeting the target is enough.
    sandbox.Run(1);
    EXPECT_EQ(Hotel().UpgradeLevel, 1);
    Earn(1);
    sandbox.Run(1);
    EXPECT_EQ(Hotel().UpgradeLevel, 2);
}

TEST_F(LevelUpTest, AWatchedVideoPaysTheMultipliedRewardAndLaterPressesAreIgnored) {
    Start({{10, 200}, {25, 300}}, 3);
    Hotel().StartsCount = 8;
    Earn(3);
    sandbox.Run(1);
    ASSERT_TRUE(LevelUpPopup());
    engine::Object& noThanks = *LevelUpPopup()->Find("NoThanks");
    // Waiting for the button first makes the later press on it meaningful: it is ignored because
    // of the video and not because the button has yet to fade in.
    ASSERT_TRUE(sandbox.RunUntil([&] { return noThanks.Get<engine::Button>()->IsInteractable(); }, 5));
    TapInPopup(kWatch);
    TapInPopup(kWatch);  // while the video plays
    TapInPopup("NoThanks");
    EXPECT_TRUE(paid.empty());
    sandbox.Run(kVideo);
    // The multiplier passed to Start is 3, so 200 becomes 600.
    ExpectPaidOnce(600);
    EXPECT_EQ(Calls("OpenAd", "level_win"), 0);
}

TEST_F(LevelUpTest, AClosePutToAPopupWhileItsVideoPlaysWaitsForTheVideo) {
    Start({{10, 200}, {25, 300}}, 3);
    Hotel().StartsCount = 8;
    Earn(3);
    sandbox.Run(1.5f);
    TapInPopup(kWatch);
    Popups().CloseAll();
    // One second is less than the video takes. The popup has to stay and nothing may be paid yet,
    // as a close taken at once would settle for the plain 200.
    sandbox.Run(1);
    EXPECT_TRUE(LevelUpPopup());
    EXPECT_TRUE(paid.empty());
    sandbox.Run(kVideo);
    ExpectPaidOnce(600);
    sandbox.Run(1);
    EXPECT_FALSE(LevelUpPopup());
}

TEST_F(LevelUpTest, TwoAwardsThatReachOneTargetRaiseTheLevelOnceAndPayOnce) {
    StartNearLevel();
    Earn(3);
    // The second award has the shorter delay, so its turn comes first, at 0.1 s against 0.85 s.
    // The level is still 0 when it is earned, so both awards announce level 1, yet only one of
    // them may raise it.
    Earn(4, 0.1f);
    EXPECT_EQ(Hotel().StartsCount, 15);
    EXPECT_EQ(starEvents, (std::vector<int>{1, 1}));
    sandbox.Run(1.5f);
    EXPECT_EQ(Hotel().UpgradeLevel, 1);
    // Active and queued popups are added up so that a second level-up popup waiting behind the
    // first would be noticed too.
    EXPECT_EQ(Popups().ActivePopups().size() + Popups().QueuedCount(), 1u);
    Decline();
    sandbox.Run(1);
    ExpectPaidOnce(200);
}

TEST_F(LevelUpTest, NewZonesWaitForTheAnswerWhichPutsOnTheLevelsDesign) {
    StartNearLevel();
    std::vector<std::string> heard;
    LevelUpSeams::HoldUnlockShows() = [&](bool held) { heard.push_back(held ? "hold" : "release"); };
    LevelUpSeams::ApplyDesignOfLevel() = [&](int level) { heard.push_back("design " + std::to_string(level)); };
    Earn(3);
    // The hold is put on inside Earn, before the level has risen, so that no zone can open in the
    // time up to the popup.
    EXPECT_EQ(heard, (std::vector<std::string>{"hold"}));
    sandbox.Run(1);
    EXPECT_EQ(heard.size(), 1u);
    Decline();
    // The design goes on before the hold is released, and both happen on the answer, not when the
    // popup opens.
    EXPECT_EQ(heard, (std::vector<std::string>{"hold", "design 1", "release"}));
}

TEST_F(LevelUpTest, PastTheLastLevelStarsChangeNothing) {
    StartNearLevel();
    // The table has two rows, so at level 2 there is no target left. Earn then drops the stars
    // altogether: the total stays 8 and no event goes out.
    Hotel().UpgradeLevel = 2;
    Earn(50);
    EXPECT_EQ(Hotel().StartsCount, 8);
    EXPECT_TRUE(starEvents.empty());
    EXPECT_EQ(Session().GetTargetStarsCount(0, true), -1);
    // With true the first argument counts from the current level, with false it is the row itself:
    // row 1 holds 25. Outside the table, on either side, the answer is -1.
    EXPECT_EQ(Session().GetTargetStarsCount(1, false), 25);
    EXPECT_EQ(Session().GetTargetStarsCount(-1, false), -1);
}

TEST_F(LevelUpTest, APopupClosedWithoutAnAnswerCountsAsDeclinedOnceWithoutAnInterstitial) {
    StartNearLevel();
    Earn(3);
    sandbox.Run(1);
    Popups().CloseAll();
    // The second call checks that a popup already closed does not pay again.
    Popups().CloseAll();
    sandbox.Run(1);
    ExpectPaidOnce(200);
    EXPECT_EQ(Calls("OpenAd", "level_win"), 0);
    EXPECT_FALSE(LevelUpPopup());
}

TEST_F(LevelUpTest, AHotelSwitchPaysWhatAnOpenPopupOwes) {
    StartNearLevel();
    Earn(3);
    sandbox.Run(1);
    ASSERT_TRUE(LevelUpPopup());
    // Taken while the popup is open, so the 200 added below can only have come with the switch.
    const float before = Dollars();
    Switch("Hotel_2");
    ExpectPaidOnce(200);
    EXPECT_FLOAT_EQ(Dollars(), before + 200);
    EXPECT_FALSE(LevelUpPopup());
}

TEST_F(LevelUpTest, AHotelSwitchPaysWhatAWaitingPopupOwes) {
    StartNearLevel();
    // This popup occupies the screen, so the level-up popup has to wait in the queue and is never
    // opened before the switch.
    Popups().Show(PopupType::OppoBearingPopup);
    Earn(3);
    sandbox.Run(1);
    EXPECT_EQ(Popups().QueuedCount(), 1u);
    const float before = Dollars();
    Switch("Hotel_2");
    ExpectPaidOnce(200);
    EXPECT_FLOAT_EQ(Dollars(), before + 200);
    sandbox.Run(1);
    EXPECT_FALSE(LevelUpPopup());
}

TEST_F(LevelUpTest, ALevelReachedJustBeforeQuittingIsCompletedAtTheNextStartWithoutItsPopup) {
    StartNearLevel();
    const float before = Dollars();
    Earn(3);
    // Saved before the show delay has run out, so storage holds the pending mark but not the new
    // level. The next start raises the level from that mark and clears it.
    Data().Save();
    PreferenceStore::Save();
    Relaunch();
    ASSERT_TRUE(RunUntilHotel("Hotel_1"));
    EXPECT_EQ(Hotel().UpgradeLevel, 1);
    EXPECT_EQ(PreferenceStore::GetInt(kPendingKey), 0);
    sandbox.Run(2);
    EXPECT_FALSE(LevelUpPopup());
    // This path raises the level only: without a popup the wallet keeps its amount.
    EXPECT_FLOAT_EQ(Dollars(), before);
}

TEST_F(LevelUpTest, TheCardsFollowWhatTheLevelBringsInTheirOrder) {
    StartNearLevel();
    const auto icon = [](std::string address) { return engine::SpriteAsset(std::move(address)); };
    Data().hotelsData.infos.push_back({HotelId::Hotel_2, icon("hotels/Seaside"), icon("hotels/Seaside")});
    LevelUpSeams::NewHotelUnlocked() = [] { return std::optional<HotelId>(HotelId::Hotel_2); };
    // The hook answers for level 1 alone, so the ride card appears only if it is asked with the
    // level just reached.
    LevelUpSeams::TransportUnlockIcon() = [&](int level) {
        return level == 1 ? std::optional(icon("rides/Pony")) : std::nullopt;
    };
    LevelUpSeams::DesignIcon() = [&](int) { return std::optional(icon("upgrades/Room")); };
    Earn(3);
    sandbox.Run(1);
    ASSERT_TRUE(LevelUpPopup());
    std::vector<std::string> names;
    for (const auto& card : LevelUpPopup()->AllInChildren<NewItemSlot>())
        names.push_back(card->GetObject().Find("Body/Name")->Get<engine::Label>()->Text());
    EXPECT_EQ(names, (std::vector<std::string>{"New hotel", "New ride", "New area", "New design"}));
    // four cards do not fit the panel's width: the row is shrunk to it
    sandbox.Run(1);
    const engine::Box row = LevelUpPopup()->Find("Panel/Content")->Get<engine::UiRect>()->CanvasBox();
    for (const auto& card : LevelUpPopup()->AllInChildren<NewItemSlot>()) {
        const engine::Box box = card->GetObject().Get<engine::UiRect>()->CanvasBox();
        // An intersection equal to the box itself means that the card lies wholly inside the row.
        EXPECT_TRUE(row.Intersect(box) == box) << card->GetObject().Path();
    }
}

TEST_F(LevelUpTest, TheFirstHotelsLastLevelShowsNoNewArea) {
    Start({{10, 200}});
    Hotel().StartsCount = 8;
    Earn(3);
    sandbox.Run(1);
    ASSERT_TRUE(LevelUpPopup());
    EXPECT_EQ(Cards(), 0);
    Decline();

    Switch("Hotel_2");
    // The table is the same as in the first hotel, with one level that is also the last, and ten
    // stars reach it in one go. Here the popup does have a card.
    SetLevels({{10, 200}});
    Earn(10);
    sandbox.Run(1);
    ASSERT_TRUE(LevelUpPopup());
    EXPECT_EQ(Cards(), 1);
}

TEST_F(LevelUpTest, TheCardsGrowInOneAfterAnother) {
    StartNearLevel();
    LevelUpSeams::DesignIcon() = [](int) { return std::optional(engine::SpriteAsset("upgrades/Room")); };
    Earn(3);
    sandbox.Run(kShowDelay + 0.05f);
    ASSERT_TRUE(LevelUpPopup());
    const auto cards = LevelUpPopup()->AllInChildren<NewItemSlot>();
    ASSERT_EQ(cards.size(), 2u);
    const auto scale = [&](int i) { return cards[i]->AnimationRoot().LocalScale().x; };
    EXPECT_FLOAT_EQ(scale(0), 0);
    // the shipped timings: the first at 0.6 s, the next 0.15 s after it, each growing for 0.35 s
    sandbox.Run(0.7f);
    // About 0.75 s after the popup opened, the first card is partway through its growth from 0.6
    // to 0.95 s, while the second is only due to begin.
    EXPECT_GT(scale(0), 0);
    EXPECT_FLOAT_EQ(scale(1), 0);
    sandbox.Run(0.6f);
    // Now about 1.35 s have passed, and the second card was done at 0.75 + 0.35 = 1.1 s.
    EXPECT_FLOAT_EQ(scale(0), 1);
    EXPECT_FLOAT_EQ(scale(1), 1);
}

class OppoLevelUpTest : public LevelUpFixture {
protected:
    // Launches the same game with other publisher settings. On this channel the interstitial is
    // tied to the opening of the popup instead of the "No thanks" answer.
    OppoLevelUpTest()
        : LevelUpFixture({{"publisher.json", R"({"appKey": "qbnvrwo", "channel": "oppo", "supportsExit": true,
            "values": {"PackageMode": "0", "Privacy": "1", "UserAgree": "1", "GameSplash": ""},
            "video": {"result": "success", "seconds": 3}})"}}) {}
};

TEST_F(OppoLevelUpTest, TheCarriersInterstitialComesHalfASecondAfterThePopupAndNoneAfterNoThanks) {
    Start({{10, 200}, {25, 300}});
    Hotel().StartsCount = 8;
    // With no delay the popup is up after three frames, so nearly all of the half second before
    // the interstitial is still to come at the first count.
    Earn(3, 0);
    sandbox.RunFrames(3);
    ASSERT_TRUE(LevelUpPopup());
    EXPECT_EQ(Calls("OpenAd", "level_win"), 0);
    sandbox.Run(0.6f);
    EXPECT_EQ(Calls("OpenAd", "level_win"), 1);
    Decline();
    sandbox.Run(1);
    // The count stays at 1: declining adds no second interstitial here, though it does open one
    // under the default settings.
    EXPECT_EQ(Calls("OpenAd", "level_win"), 1);
}

}  // namespace
