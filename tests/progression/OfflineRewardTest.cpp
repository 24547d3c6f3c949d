/*
 * Checks the reward for time spent away from the game: its amount, the popup that offers it after
 * a minute of play, the bills each answer throws, and the stored time from which the absence is
 * counted. In the main fixture a test calls Start to store a time and create the controller, waits
 * for the popup, answers it, and then reads the bills, the stored time and the SDK call log. The
 * stored time stands still while a reward is pending and moves on once it is settled. The last
 * fixture launches the game through BootFixture to cover a switch between hotels.
 */
#include <fstream>

#include "characters/money/MoneySourceTarget.h"
#include "core/boot/BootFixture.h"
#include "core/boot/HotelsController.h"
#include "core/storage/DateText.h"
#include "core/storage/PreferenceStore.h"
#include "core/ui/UIController.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"
#include "hotel/HotelFixture.h"
#include "platform/SDKManager.h"
#include "progression/offline/OfflineRewardController.h"
#include "sdk/CallLog.h"
#include "sdk/Publisher.h"
#include "support/Taps.h"
#include "ui/popups/OfflineRewardPopup.h"

namespace {

using namespace std::chrono_literals;
using Controller = OfflineRewardController;
constexpr std::string_view kKey = Controller::LastGotOfflineRewardTimeKey;

TEST(OfflineReward, IsPaidByTheMinuteForEachHotelUpToFourHoursEach) {
    struct Case {
        engine::TimeSpan away;
        int hotels;
        int reward;
    };
    // The time is multiplied by the hotels before it is cut to whole minutes at 25 each: 90 min 30
    // s for two hotels makes 181 minutes and 4525, where cutting first would give 4500. Each hotel
    // stops at 240 minutes, so 10 h pays 6000 for one and 18000 for three. A negative absence pays
    // 0.
    const Case cases[] = {
        {90min + 30s, 2, 4525}, {59s, 1, 0},   {1min, 1, 25},     {10h, 1, 6000},
        {10h, 3, 18000},        {-5min, 1, 0}, {239min, 1, 5975},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Controller::RewardFor(c.away, c.hotels), c.reward)
            << std::chrono::duration_cast<std::chrono::seconds>(c.away).count() << " s, " << c.hotels << " hotels";
    }
}

/// The session as the controller sees it: it only needs the hotel.
class OfflineSession : public engine::Tracked, public IGameSession {
public:
    engine::Object* HotelObject() const override { return hotel; }
    engine::Camera* HotelCamera() const override { return nullptr; }
    engine::Object* hotel = nullptr;
};

/// A built hotel whose bills remember what they were thrown with, under the shipped interface and platform, and an
/// offline reward controller made for it once the test has set the time away.
class OfflineRewardTest : public HotelFixture {
protected:
    // The publisher settings are written and selected before the SDKManager is added, so it cannot
    // come up on other settings. A derived fixture passes its own JSON here to run the same setup
    // on another channel.
    explicit OfflineRewardTest(std::string_view publisher = "{}") {
        files.Write("publisher.json", publisher);
        sdk::Publisher::UseSettingsFile(files.Path() / "publisher.json");
        engine::Object::Create("SDKManager").Add<QV::SDKManager>();
        sandbox.Spawn("use: ui/UIRoot\n");
        UIController::Instance()->Initialize();
        UIController::Instance()->Screens().CloseScreen(ScreenType::Loader);
        hotel = &Build();
        offline.hotel = &hotel->GetObject();
    }

    // The time goes into the store before the controller is created, because the reward is already
    // fixed when Create returns. With nullopt the store is left as the test prepared it, even
    // without the key.
    Controller& Start(std::optional<engine::TimeSpan> away) {
        if (away) PreferenceStore::SetDateTime(kKey, engine::Time::LocalNow() - *away);
        return Controller::Create(*session.data, engine::Ref<IGameSession>(offline));
    }
    /// Plays past the popup's minute and its entrance.
    OfflineRewardPopup* WaitForPopup() {
        // The popup is due after a minute of play, so 70 s leaves some slack. The extra second
        // afterwards lets the entrance finish before a test taps anything.
        if (!sandbox.RunUntil([&] { return Popup(); }, 70)) return nullptr;
        sandbox.Run(1);
        return Popup();
    }
    // Looks at the front popup alone and gives null when there is none or when it is of another
    // type.
    OfflineRewardPopup* Popup() const {
        const auto& active = UIController::Instance()->Popups().ActivePopups();
        return active.empty() ? nullptr : dynamic_cast<OfflineRewardPopup*>(active.front().Get());
    }
    // Dereferences the popup and the found object unchecked, so call it only while the popup is up
    // and with a path that exists.
    engine::Object& Part(std::string_view path) const { return *Popup()->GetObject().Find(path); }
    // Returns the worth of each bill in the hotel and, on the way, checks that each was really
    // dropped with the controller's source, delay and force.
    std::vector<float> Dropped() {
        std::vector<float> values;
        for (TestBill* bill : Bills(*hotel)) {
            EXPECT_TRUE(bill->dropped);
            EXPECT_EQ(bill->source, MoneySourceTarget::AutoPopup_Video);
            EXPECT_EQ(bill->collectDelay, Controller::kCollectDelay);
            EXPECT_EQ(bill->force, Controller::kDropForce);
            values.push_back(bill->worth);
        }
        return values;
    }
    static float Sum(const std::vector<float>& values) { return std::accumulate(values.begin(), values.end(), 0.0f); }
    // A call counts when its log line holds both the OpenAd name and the controller's interstitial
    // place, so other ads are left out. If the log cannot be opened, the loop never runs and the
    // count is 0.
    int Interstitials() const {
        int count = 0;
        std::ifstream file(sandbox.DataFolder() / sdk::CallLog::kFileName);
        for (std::string line; std::getline(file, line);) {
            if (line.find("\"OpenAd\"") != std::string::npos &&
                line.find(Controller::kInterstitial) != std::string::npos)
                ++count;
        }
        return count;
    }
    // A missing key reads as the zero date, which is earlier than any time these tests store.
    engine::DateTime Stored() const { return PreferenceStore::GetDateTime(kKey, DateText::kZeroDate); }

    TempFolder files;
    Hotel* hotel = nullptr;
    OfflineSession offline;
};

TEST_F(OfflineRewardTest, AWatchedVideoThrowsThreeTimesTheRewardInFifteenBills) {
    // The second hotel must be unlocked before Start, since the reward is computed there: 181
    // hotel minutes at 25 make 4525. The next step comes at 91 minutes, so a slow start has 30 s
    // to spare.
    session.data->UnlockHotel(HotelId::Hotel_2);
    Controller& controller = Start(90min + 30s);
    EXPECT_EQ(controller.RewardCount(), 4525);
    const engine::DateTime before = Stored();
    sandbox.Run(50);
    EXPECT_FALSE(Popup()) << "a minute of play comes first";
    EXPECT_EQ(Stored(), before) << "the heartbeat rests while the reward waits";

    ASSERT_TRUE(WaitForPopup());
    EXPECT_EQ(Part("Panel/Content/Reward/Amount").Get<engine::Label>()->Text(), "+4525");
    Tap(sandbox, Part("Panel/Content/Watch"));
    ASSERT_TRUE(sandbox.RunUntil([&] { return !Bills(*hotel).empty(); }, 5));
    const std::vector<float> bills = Dropped();
    EXPECT_EQ(bills.size(), 15u);
    // Three times 4525 is 13575, spread over 15 bills instead of the 5 thrown for a plain reward.
    EXPECT_EQ(Sum(bills), 13575);
    EXPECT_GT(Stored(), before);
    EXPECT_FALSE(controller.IsRewardPending());
    EXPECT_TRUE(sandbox.RunUntil([&] { return !Popup(); }, 2));
    EXPECT_EQ(Interstitials(), 0);
}

TEST_F(OfflineRewardTest, NoThanksFadesInAndThrowsTheRewardOnceWithTheInterstitial) {
    Start(10h);
    ASSERT_TRUE(WaitForPopup());
    // The reference is kept for both taps, so the second does not have to look up a popup that is
    // already closing.
    engine::Object& noThanks = Part("NoThanks");
    EXPECT_LT(noThanks.Get<engine::CanvasGroup>()->Alpha(), 1) << "a video is ready: the way out waits 2 s";
    sandbox.Run(2);
    EXPECT_EQ(noThanks.Get<engine::CanvasGroup>()->Alpha(), 1);
    Tap(sandbox, noThanks);
    Tap(sandbox, noThanks);  // while it fades out
    const std::vector<float> bills = Dropped();
    EXPECT_EQ(bills.size(), 5u);
    // Ten hours are cut to 240 minutes, which makes 6000. A second payout would show here as a
    // doubled sum and ten bills.
    EXPECT_EQ(Sum(bills), 6000);
    EXPECT_EQ(Interstitials(), 1);
}

TEST_F(OfflineRewardTest, ClosedWithoutAnAnswerItCountsAsDeclinedWithoutTheInterstitial) {
    Controller& controller = Start(10min);
    ASSERT_TRUE(WaitForPopup());
    // CloseAll stands for the popup going away with no button tapped. The reward is still paid, 10
    // minutes at 25 being 250, and no longer pending.
    UIController::Instance()->Popups().CloseAll();
    ASSERT_TRUE(sandbox.RunUntil([&] { return !Popup(); }, 2));
    EXPECT_EQ(Sum(Dropped()), 250);
    EXPECT_EQ(Bills(*hotel).size(), 5u);
    EXPECT_FALSE(controller.IsRewardPending());
    EXPECT_EQ(Interstitials(), 0);
}

TEST_F(OfflineRewardTest, LeavingTheHotelDropsThePopupAndKeepsTheAbsence) {
    Controller& controller = Start(10min);
    const engine::DateTime before = Stored();
    ASSERT_TRUE(WaitForPopup());
    // The popup is cleared while the load state says that a scene is loading, as on the way to
    // another hotel. Unlike the CloseAll case, this must pay nothing and leave the stored time
    // alone, so the same absence can be offered again.
    HotelsController::SetState(HotelsController::LoadState::SceneLoad);
    UIController::Instance()->Popups().Clear();
    HotelsController::SetState(HotelsController::LoadState::None);
    sandbox.Run(3);
    EXPECT_TRUE(Bills(*hotel).empty());
    EXPECT_EQ(Stored(), before);
    EXPECT_TRUE(controller.IsRewardPending());
}

TEST_F(OfflineRewardTest, WithoutAnAbsenceThereIsNoPopupAndTheHeartbeatRuns) {
    struct Case {
        std::string name;
        std::optional<std::string> stored;
    };
    // Taken once for all cases, so time that passes before a case runs adds to its absence. The 59
    // s case therefore comes first, while it is still under a minute.
    const engine::DateTime now = engine::Time::LocalNow();
    const Case cases[] = {
        {"59 s away", DateText::Format(now - 59s)},
        {"a first start", std::nullopt},
        {"the clock went back", DateText::Format(now + 1h)},
        {"more than 1000 days away", DateText::Format(now - std::chrono::days(1001))},
        {"unreadable", "yesterday"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The heartbeat of the previous case has written a time, which would hide the missing key
        // of a first start.
        PreferenceStore::DeleteKey(kKey);
        if (c.stored) PreferenceStore::SetString(kKey, *c.stored);
        if (c.name == "unreadable") ExpectError("can't convert to DateTime");
        Controller& controller = Start(std::nullopt);
        EXPECT_EQ(controller.RewardCount(), 0);
        EXPECT_FALSE(controller.IsRewardPending());
        sandbox.Run(2.5f);
        EXPECT_LT(std::chrono::abs(engine::Time::LocalNow() - Stored()), 5s) << "the heartbeat writes the time";
        // A controller left alive would go on writing the key that the next case prepares.
        controller.GetObject().Destroy();
    }
    sandbox.Run(61);
    EXPECT_FALSE(Popup());
}

class OfflineRewardOnTheCarrierChannel : public OfflineRewardTest {
protected:
    OfflineRewardOnTheCarrierChannel() : OfflineRewardTest(R"({"channel": "oppo", "supportsExit": true})") {}
};

TEST_F(OfflineRewardOnTheCarrierChannel, TheInterstitialComesWithThePopupAndNotAfterDeclining) {
    Start(10min);
    // WaitForPopup would run a second longer and miss the moment when the popup is up but the
    // interstitial has not been asked for. It must follow within 0.6 s.
    ASSERT_TRUE(sandbox.RunUntil([&] { return Popup(); }, 70));
    EXPECT_EQ(Interstitials(), 0);
    sandbox.Run(0.6f);
    EXPECT_EQ(Interstitials(), 1);
    // The way out fades in late, so it gets 3 s before the tap. The count stays at 1 afterwards,
    // as declining asks for no second interstitial on this channel.
    sandbox.Run(3);
    Tap(sandbox, Part("NoThanks"));
    EXPECT_EQ(Bills(*hotel).size(), 5u);
    EXPECT_EQ(Interstitials(), 1);
}

class OfflineRewardAcrossHotels : public BootFixture {
protected:
    static bool OfflinePopupShown() {
        const auto& active = UIController::Instance()->Popups().ActivePopups();
        return !active.empty() && active.front()->GetPopupType() == PopupType::OfflinePopup;
    }
    // Searches the loaded scenes afresh on each call, so after a switch it yields the new hotel's
    // controller; don't keep the old one across a switch.
    static engine::Ref<OfflineRewardController> Current() { return engine::Scenes::Find<OfflineRewardController>(); }
};

TEST_F(OfflineRewardAcrossHotels, EachHotelLoadHasAControllerAndASwitchOffersTheRewardAgain) {
    // Stored before Launch, because the hotel load creates the controller. Thirty minutes at 25
    // are 750, and the check is a lower bound since launching may add time.
    PreferenceStore::SetDateTime(kKey, engine::Time::LocalNow() - 30min);
    Launch();
    ASSERT_TRUE(Current());
    EXPECT_EQ(Current()->GetObject().Name(), OfflineRewardController::kObjectName);
    EXPECT_EQ(Current()->GetObject().SceneName(), "Hotel_1");
    const int reward = Current()->RewardCount();
    EXPECT_GE(reward, 750);
    ASSERT_TRUE(sandbox.RunUntil(OfflinePopupShown, 70));

    // The popup is still unanswered here, so the absence is not settled and the second hotel must
    // offer at least as much.
    Switch("Hotel_2");
    ASSERT_TRUE(Current());
    EXPECT_EQ(Current()->GetObject().SceneName(), "Hotel_2");
    EXPECT_GE(Current()->RewardCount(), reward) << "the absence still counts from before the first load";
    EXPECT_TRUE(sandbox.RunUntil(OfflinePopupShown, 70));
}

}  // namespace
