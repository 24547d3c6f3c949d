/*
 * Checks the values fetched from the server and the automatic interstitial that takes its interval
 * from them. Adding an entry ties a local name to a server key and sets off the fetch, whose
 * answer arrives some frames later. The interstitial tests register one AutoOffer for the popup
 * and for both conditions, then run simulated time up to just before and just after the moment
 * when a popup is due.
 */
#include "engine/input/Input.h"
#include "platform/PlatformFixture.h"

namespace {

struct FetchCase {
    std::string settings;
    bool arrived;
    float value;
};

class ServerConfigFetch : public PlatformFixture, public testing::WithParamInterface<FetchCase> {};

// The value is read under the local name "AutoPopup", while the settings hold it under the server
// key "jg". An answer that fails leaves the value at 0 and reports an error, which has to be
// expected before the start.
TEST_P(ServerConfigFetch, FillsTheAddedEntriesOnceTheAnswerComes) {
    const FetchCase& expected = GetParam();
    if (!expected.arrived) ExpectError("@@## server download error False");
    Start(expected.settings);
    QV::SDKManager::AddServerConfig("AutoPopup", "jg");
    EXPECT_FALSE(QV::SDKManager::Live()->ConfigArrived()) << "never inside the call";
    sandbox.RunFrames(3);
    EXPECT_EQ(QV::SDKManager::Live()->ConfigArrived(), expected.arrived);
    EXPECT_EQ(QV::SDKManager::Live()->GetServerConfig("AutoPopup"), expected.value);
}

// Without an override "jg" is 120. A null config means that no answer arrives. Text that is not a
// number still counts as arrived but gives 0, and the whole text must be a number: "12x" gives 0,
// not 12.
INSTANTIATE_TEST_SUITE_P(Answers, ServerConfigFetch,
                         testing::Values(FetchCase{"{}", true, 120}, FetchCase{R"({"serverConfig": null})", false, 0},
                                         FetchCase{R"({"serverConfig": {"jg": "7.5"}})", true, 7.5f},
                                         FetchCase{R"({"serverConfig": {"jg": "soon"}})", true, 0},
                                         FetchCase{R"({"serverConfig": {"jg": "12x"}})", true, 0}));

// Five frames without an entry bring no answer, so the fetch does not start by itself. Adding the
// name again reports an error and keeps the first key, as the value 120 of "jg" shows.
TEST_F(PlatformFixture, TheFetchWaitsForTheFirstEntry) {
    Start();
    sandbox.RunFrames(5);
    EXPECT_FALSE(QV::SDKManager::Live()->ConfigArrived());
    QV::SDKManager::AddServerConfig("AutoPopup", "jg");
    ExpectError("\"AutoPopup\" was added twice");
    QV::SDKManager::AddServerConfig("AutoPopup", "other");
    sandbox.RunFrames(3);
    EXPECT_EQ(QV::SDKManager::Live()->GetServerConfig("AutoPopup"), 120);
}

/// The automatic offer's side of the window: it counts the popups and decides when they may come and go.
class AutoOffer : public engine::Tracked {
public:
    void Popup() { ++popups; }
    bool MayOpen() const { return mayOpen; }
    bool MayClose() const { return mayClose; }

    int popups = 0;
    bool mayOpen = true;
    bool mayClose = true;
};

class AutoInterstitial : public PlatformFixture {
protected:
    // The numbers 60 and 40 are the defaults in seconds for the first popup and for the later
    // ones; a usable server value under "AutoPopup" replaces both.
    void StartWindow(std::string_view settings) {
        Start(settings);
        QV::SDKManager::AddServerConfig("AutoPopup", "jg");
        QV::SDKManager::StartCountGamingIntTimes("active_plaqueA", "AutoPopup", 60, 40);
        QV::SDKManager::AddAutoPopupIntInvoke(&offer, &AutoOffer::Popup);
        QV::SDKManager::AddAutoPopupIntConditionInvoke(&offer, &AutoOffer::MayOpen);
        QV::SDKManager::AddAutoPopupIntCloseInvoke(&offer, &AutoOffer::MayClose);
    }

    AutoOffer offer;
};

// With 90 from the server nothing happens at 89 seconds and the first popup has come by 91. By 181
// the second has come as well, so the interval also replaces the default of 40.
TEST_F(AutoInterstitial, TheServerIntervalSetsTheFirstDueTime) {
    StartWindow(R"({"serverConfig": {"jg": "90"}})");
    sandbox.Run(89);
    EXPECT_EQ(offer.popups, 0);
    sandbox.Run(2);
    EXPECT_EQ(offer.popups, 1);
    sandbox.Run(90);
    EXPECT_EQ(offer.popups, 2);
}

// The defaults apply: nothing at 59 seconds, the first popup by 61 and the second by 101, that is
// 40 seconds after the first.
TEST_F(AutoInterstitial, AFailedFetchKeepsTheDefaults) {
    ExpectError("@@## server download error False");
    StartWindow(R"({"serverConfig": null})");
    sandbox.Run(59);
    EXPECT_EQ(offer.popups, 0);
    sandbox.Run(2);
    EXPECT_EQ(offer.popups, 1);
    sandbox.Run(40);
    EXPECT_EQ(offer.popups, 2);
}

// An interval of 5 switches the timer off instead of bringing popups quickly, so 120 seconds pass
// without one. The M key still fires it, and the offer allows closing, so the window is ready
// again straight away.
TEST_F(AutoInterstitial, AShortIntervalStopsItButTheKeyStillForcesIt) {
    StartWindow(R"({"serverConfig": {"jg": "5"}})");
    sandbox.Run(120);
    EXPECT_EQ(offer.popups, 0);
    engine::Input::InjectKey(engine::Key::M, true);
    sandbox.RunFrames(1);
    engine::Input::InjectKey(engine::Key::M, false);
    sandbox.RunFrames(1);
    EXPECT_EQ(offer.popups, 1);
    EXPECT_FALSE(QV::SDKManager::Live()->AutoInterstitial().IsPopuping()) << "fired and re-armed in one frame";
}

// A due popup is held, not lost, while MayOpen is false: it comes in the first frame that allows
// it. After that the next count waits for MayClose, so 60 seconds add nothing. Once closing is
// allowed the full 30 seconds start from there, with no popup after 29 and one after 31.
TEST_F(AutoInterstitial, WaitsForItsHooks) {
    StartWindow(R"({"serverConfig": {"jg": "30"}})");
    offer.mayOpen = false;
    offer.mayClose = false;
    sandbox.Run(40);
    EXPECT_EQ(offer.popups, 0);
    offer.mayOpen = true;
    sandbox.RunFrames(1);
    EXPECT_EQ(offer.popups, 1);
    sandbox.Run(60);
    EXPECT_EQ(offer.popups, 1) << "stays fired until it may close";
    offer.mayClose = true;
    sandbox.RunFrames(1);
    sandbox.Run(29);
    EXPECT_EQ(offer.popups, 1);
    sandbox.Run(2);
    EXPECT_EQ(offer.popups, 2);
}

// The interval counts game time. The 60 paused seconds add nothing to it, so the popup needs a
// full 30 seconds after the scale returns to 1.
TEST_F(AutoInterstitial, StandsStillWhileTheGameIsPaused) {
    StartWindow(R"({"serverConfig": {"jg": "30"}})");
    engine::Time::SetScale(0);
    sandbox.Run(60);
    EXPECT_EQ(offer.popups, 0);
    engine::Time::SetScale(1);
    sandbox.Run(31);
    EXPECT_EQ(offer.popups, 1);
}

}  // namespace
