/*
 * Drives the shipped offer popup inside a fully booted game and checks what its owner hears back.
 * A test opens the popup with Offer() data, taps parts found by their path, lets the sandbox clock
 * run, then reads the answers, the click records, the wallet and the publisher's call log. The
 * answers come through closeAction, which also asks for the popup to be closed, so an answer
 * exists before the popup has left the screen. Derived fixtures change only the publisher
 * settings, which have to be in place before the game launches.
 */
#include <fstream>

#include "core/boot/BootFixture.h"
#include "core/data/GameData.h"
#include "core/storage/PreferenceStore.h"
#include "core/ui/UIController.h"
#include "engine/ui/UiSystem.h"
#include "offers/OfferPopup.h"
#include "offers/RewardedButton.h"
#include "platform/AnalyticsRewardOfferEvent.h"
#include "sdk/CallLog.h"
#include "sdk/Publisher.h"
#include "support/Taps.h"

namespace {

using Layout = OfferPopup::PopupRewardType;

/// The game over its two small hotels, with the shipped offer popup opened by a test owner that notes every answer
/// and every click record, and closes the popup as an owner does.
class OfferPopupTest : public BootFixture {
protected:
    // Looks at what lies topmost at one point of the screen. No graphic at that point counts as
    // gone too, so the wait in the constructor does not depend on the game drawing something
    // there.
    static bool LoadingGone() {
        const engine::Graphic* top = engine::Service<engine::UiSystem>().TopmostAt({270, 480});
        return !top || top->GetObject().Path().find("Loading") == std::string::npos;
    }
    // The settings are written and named before Launch(), so the game boots with the video result
    // a derived fixture asks for. "{}" sets no result.
    explicit OfferPopupTest(std::string_view publisher = "{}") {
        files.Write("publisher.json", publisher);
        sdk::Publisher::UseSettingsFile(files.Path() / "publisher.json");
        Launch();
        // the platform's loading screen goes once its bar has run full
        EXPECT_TRUE(sandbox.RunUntil([] { return LoadingGone(); }, 10));
        // Matching records are copied into clicks, so a test can read them long after the event
        // was sent; other event types are passed over.
        Session().Events().Listener.Add(&Session(), [this](const IEvent& record) {
            if (const auto* offer = dynamic_cast<const AnalyticsRewardOfferEvent*>(&record)) clicks.push_back(*offer);
        });
    }

    // A complete offer with fixed values that the tests compare against: 500 comes back as the
    // click's price and "3" as the "3 min" label. The closeAction captures this fixture, so the
    // data may not be used beyond the test.
    OfferPopup::OfferPopupData Offer(Layout layout = Layout::RootMoney, bool firstFree = false) {
        OfferPopup::OfferPopupData data;
        data.text = LocalizationKeys::soft_popup_case_header;
        data.rewardText = "+500";
        data.additionalRewardText = "Guests pay twice as much";
        data.rwType = layout;
        data.placement = "box_qrtv";
        data.timeText = "3";
        data.events = &Session().Events();
        data.analyticsId = "soft_currency";
        data.rewardAmount = 500;
        data.isFirstFree = firstFree;
        // The answer is noted before the close is asked for. That is why tests wait for an answer
        // and for Gone() separately: between the two the popup is still fading out.
        data.closeAction = [this](bool granted) {
            answers.push_back(granted);
            UIController::Instance()->Popups().ClosePopup(PopupType::OfferPopup);
        };
        return data;
    }
    // opened is filled by the initializer passed to Show() and is read right after it, so this
    // helper relies on the popup being shown at once, with no other popup ahead of it.
    OfferPopup& Open(const OfferPopup::OfferPopupData& data) {
        OfferPopup* opened = nullptr;
        UIController::Instance()->Popups().Show(
            PopupType::OfferPopup,
            [&](PopupBase& popup) {
                popup.Initialize(data);
                opened = dynamic_cast<OfferPopup*>(&popup);
            },
            false, true);
        EXPECT_TRUE(opened);
        sandbox.Run(1);  // past the entrance
        return *opened;
    }
    // Dereferences the result of Find(), so the path must exist in the popup's layout.
    engine::Object& Part(OfferPopup& popup, std::string_view path) { return *popup.GetObject().Find(path); }
    void TapWatch(OfferPopup& popup) { Tap(sandbox, Part(popup, "Panel/Content/Watch")); }
    int Tickets() const { return static_cast<int>(Data().wallet->GetValue(Currency::Ticket)); }
    // On the desktop a running video is a card of the publisher, so a non-empty card list means
    // that one is on screen.
    bool VideoShowing() const { return !sdk::Publisher::Get().Cards().Cards().empty(); }
    bool Gone() const { return UIController::Instance()->Popups().ActivePopups().empty(); }

    // Members are built after the BootFixture base but before this class's constructor body, so
    // the folder is ready when the settings are written into it.
    TempFolder files;
    std::vector<bool> answers;
    std::vector<AnalyticsRewardOfferEvent> clicks;
};

TEST_F(OfferPopupTest, AWatchedVideoGrantsOnceWhateverIsTappedMeanwhile) {
    OfferPopup& popup = Open(Offer());
    // Opening alone reports the offer under its placement, before anything is tapped.
    EXPECT_EQ(Calls("trackRewardedOffer", "box_qrtv"), 1);
    EXPECT_TRUE(Part(popup, "Panel/Content/Short").IsActive());
    EXPECT_EQ(Part(popup, "Panel/Content/Short/Amount").Get<engine::Label>()->Text(), "+500");
    EXPECT_EQ(Part(popup, "Panel/Content/Time/Text").Get<engine::Label>()->Text(), "3 min");

    TapWatch(popup);
    ASSERT_TRUE(VideoShowing());
    // The desktop's video card covers the popup; a phone's video is the platform's own, and a press of the close
    // button may still reach the popup. Leaving now would lose the reward the video brings.
    Part(popup, "Close").Get<engine::Button>()->Press();
    EXPECT_TRUE(answers.empty());
    // The popup answers when the video has ended but goes on fading, so the two taps that follow
    // reach a popup that has already granted its reward.
    ASSERT_TRUE(sandbox.RunUntil([&] { return !answers.empty(); }, 5));
    TapWatch(popup);  // during the fade out
    Tap(sandbox, Part(popup, "Close"));
    ASSERT_TRUE(sandbox.RunUntil([&] { return Gone(); }, 2));
    // One single true: neither the press during the video nor the two late taps added an answer,
    // and the late Watch tap sent no second click record either.
    EXPECT_EQ(answers, std::vector<bool>{true});
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].offerType, "soft_currency");
    EXPECT_EQ(clicks[0].state, RewardOfferState::OfferClick);
    EXPECT_EQ(clicks[0].priceOffer, 500);
}

TEST_F(OfferPopupTest, TheCloseButtonDeclinesOnce) {
    OfferPopup& popup = Open(Offer());
    Tap(sandbox, Part(popup, "Close"));
    // The second tap comes while the popup is closing and must not add another false.
    Tap(sandbox, Part(popup, "Close"));
    ASSERT_TRUE(sandbox.RunUntil([&] { return Gone(); }, 2));
    EXPECT_EQ(answers, std::vector<bool>{false});
    // Declining is not a click on the offer, so no record is sent.
    EXPECT_TRUE(clicks.empty());
}

TEST_F(OfferPopupTest, ATicketPaysBeforeAFreeUseOrAVideo) {
    // Two Tickets make a double spend visible: one tap leaves 1, while two counted taps would
    // leave 0.
    Data().wallet->SetValue(Currency::Ticket, 2);
    OfferPopup& popup = Open(Offer(Layout::RootMoney, true));
    TapWatch(popup);
    TapWatch(popup);  // a double tap spends one Ticket
    EXPECT_FALSE(VideoShowing());
    EXPECT_EQ(Tickets(), 1);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(PreferenceStore::GetInt(OfferPopup::kFirstFreeKey), 1) << "the first free use is spent with it";
    EXPECT_EQ(Calls("OpenAd", "box_qrtv"), 0);
}

TEST_F(OfferPopupTest, TheFirstFreeUseComesOnceAndWithoutTheVideoMark) {
    sandbox.Run(0.1f);
    OfferPopup& first = Open(Offer(Layout::RootMoney, true));
    engine::Object& mark = Part(first, "Panel/Content/Watch/Video");
    // The mark tells the player that a video follows, so it is hidden while the press would be
    // free.
    EXPECT_FALSE(mark.IsActiveSelf());
    TapWatch(first);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_FALSE(VideoShowing());
    // The free use is spent by the press, so the mark is back on the same popup while that is
    // still closing.
    EXPECT_TRUE(mark.IsActiveSelf());
    ASSERT_TRUE(sandbox.RunUntil([&] { return Gone(); }, 2));

    // The data asks for a first free use again, but the stored one is gone, so the mark shows and
    // the press brings a video.
    OfferPopup& second = Open(Offer(Layout::RootMoney, true));
    EXPECT_TRUE(Part(second, "Panel/Content/Watch/Video").IsActiveSelf());
    TapWatch(second);
    EXPECT_TRUE(VideoShowing());
}

TEST_F(OfferPopupTest, EachLayoutShowsItsOneRoot) {
    // The empty root of None matches none of the four names, so all of them must be off.
    // TextBackLong has no root of its own and shares TextBack.
    const std::pair<Layout, std::string_view> cases[] = {{Layout::None, ""},
                                                         {Layout::TextFront, "TextFront"},
                                                         {Layout::TextBack, "TextBack"},
                                                         {Layout::TextBackLong, "TextBack"}};
    for (const auto& [layout, root] : cases) {
        OfferPopup& popup = Open(Offer(layout));
        for (const std::string_view each : {"Short", "Long", "TextFront", "TextBack"}) {
            EXPECT_EQ(Part(popup, fmt::format("Panel/Content/{}", each)).IsActiveSelf(), each == root)
                << engine::EnumName(layout) << " " << each;
        }
        if (!root.empty()) {
            EXPECT_EQ(Part(popup, fmt::format("Panel/Content/{}/Addition", root)).Get<engine::Label>()->Text(),
                      "Guests pay twice as much");
        }
        // Each layout's popup has to be gone before the next is opened, as Open() expects its
        // popup to show at once.
        Tap(sandbox, Part(popup, "Close"));
        ASSERT_TRUE(sandbox.RunUntil([&] { return Gone(); }, 2));
    }
}

TEST_F(OfferPopupTest, APopupWaitingBehindItKeepsTheNativeAdWhenItCloses) {
    OfferPopup& popup = Open(Offer());
    // Shown while the offer is still up, the settings popup waits and comes to the front when the
    // offer closes.
    UIController::Instance()->Popups().Show(PopupType::SettingsPopup);
    Tap(sandbox, Part(popup, "Close"));
    ASSERT_TRUE(sandbox.RunUntil(
        [] {
            const auto& active = UIController::Instance()->Popups().ActivePopups();
            return !active.empty() && active.front()->GetPopupType() == PopupType::SettingsPopup;
        },
        2));
    sandbox.RunFrames(2);
    std::vector<std::string> nativeAd;
    std::ifstream file(sandbox.DataFolder() / sdk::CallLog::kFileName);
    // Keeps the log lines that contain load_msg and sorts them in two: those naming OpenYsAd count
    // as shown, the rest as hidden. Only the last one is tested, so a hide followed by a show
    // passes and a show followed by a hide fails.
    for (std::string line; std::getline(file, line);) {
        if (line.find("load_msg") == std::string::npos) continue;
        nativeAd.push_back(line.find("OpenYsAd") != std::string::npos ? "shown" : "hidden");
    }
    ASSERT_FALSE(nativeAd.empty());
    EXPECT_EQ(nativeAd.back(), "shown") << testing::PrintToString(nativeAd);
}

class OfferPopupVideoFails : public OfferPopupTest {
protected:
    // The video fails after one second, so the two seconds run in the test reach past its end.
    OfferPopupVideoFails() : OfferPopupTest(R"({"video": {"result": "failed", "seconds": 1}})") {}
};

TEST_F(OfferPopupVideoFails, AFailedVideoGrantsNothingAndTheButtonMayBeTriedAgain) {
    OfferPopup& popup = Open(Offer());
    TapWatch(popup);
    sandbox.Run(2);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(clicks.size(), 1u) << "the press is reported whatever the video does";
    EXPECT_TRUE(Part(popup, "Panel/Content/Watch").Get<engine::Button>()->IsInteractable());
    Tap(sandbox, Part(popup, "Close"));
    // The failed video left no answer behind, so this false is the first and only one.
    EXPECT_EQ(answers, std::vector<bool>{false});
}

class OfferPopupWithoutVideo : public OfferPopupTest {
protected:
    OfferPopupWithoutVideo() : OfferPopupTest(R"({"video": {"result": "notReady"}})") {}
};

TEST_F(OfferPopupWithoutVideo, TheButtonStaysHiddenAndTheCloseButtonWorks) {
    OfferPopup& popup = Open(Offer());
    // The button's object is still found, but it is hidden through its group's alpha and also made
    // non-interactable, since alpha alone says nothing about presses.
    const auto group = Part(popup, "Panel/Content/Watch").Get<engine::CanvasGroup>();
    ASSERT_TRUE(group);
    EXPECT_EQ(group->Alpha(), 0);
    EXPECT_FALSE(Part(popup, "Panel/Content/Watch").Get<engine::Button>()->IsInteractable());
    Tap(sandbox, Part(popup, "Close"));
    EXPECT_EQ(answers, std::vector<bool>{false});
}

}  // namespace
