#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "core/boot/HotelsController.h"
#include "core/services/ServiceLocator.h"
#include "core/session/GameSession.h"
#include "core/ui/PopupManager.h"
#include "core/ui/UIController.h"
#include "playtest/Playtest.h"
#include "sdk/CallLog.h"
#include "support/Sandbox.h"

namespace {

using playtest::Playtest;

/// Seconds from a popup's opening to its interstitial on this channel.
constexpr double kInterstitialDelay = 0.5;

/// The shipped game from a new save on the carrier's store channel, whose platform has its own exit page, played by
/// the autoplayer. It keeps which popups opened, and the interstitials that reached the platform.
class CarrierChannelTest : public testing::Test {
protected:
    CarrierChannelTest() {
        settings.Write("publisher.json", R"({"channel": "oppo", "supportsExit": true})");
        game.emplace(
            playtest::PlaytestOptions{.dataFolder = data.Path(), .publisherFile = settings.Path() / "publisher.json"});
        EXPECT_TRUE(game->RunUntil([] {
            const auto controller = ServiceLocator<HotelsController>::Get();
            return controller && !controller->IsLoading() && controller->ActiveSession();
        }));
        UIController::Instance()->Popups().OnPopupStateChanged.Add(&counter, [this](PopupType type, bool shown) {
            if (!shown) return;
            ++opened[type];
            openedAt.push_back(engine::Time::RealNow());
        });
    }

    /// The interstitials of the platform, by placement, with the real time each was asked for.
    std::vector<std::pair<std::string, double>> Interstitials() const {
        std::vector<std::pair<std::string, double>> asked;
        std::ifstream file(data.Path() / sdk::CallLog::kFileName);
        for (std::string line; std::getline(file, line);) {
            const auto call = nlohmann::json::parse(line);
            if (call["call"] == "OpenAd" && call["args"][0] != "banner")
                asked.emplace_back(call["args"][0].get<std::string>(), call["t"].get<double>());
        }
        return asked;
    }
    /// Whether a popup opened at most this long before `time`.
    bool PopupOpenedJustBefore(double time, double seconds) const {
        return std::ranges::any_of(openedAt, [&](double at) { return at <= time + 0.05 && time - at <= seconds; });
    }

    engine::Tracked counter;
    std::map<PopupType, int> opened;
    std::vector<double> openedAt;
    TempFolder settings;
    TempFolder data;
    std::optional<Playtest> game;
};

TEST_F(CarrierChannelTest, PadsOpenTheBearingPopupAndPopupsShowTheirInterstitialAsTheyOpen) {
    playtest::Autoplayer::Result played;
    ASSERT_TRUE(game->Autoplay(600, false, played));
    ASSERT_GE(played.purchases, 6);
    game->Wait(1);

    // Every second pad paid with money opens the bearing popup, and no pad asks for an interstitial of its own.
    EXPECT_GE(opened[PopupType::OppoBearingPopup], 1);
    EXPECT_LE(opened[PopupType::OppoBearingPopup], played.purchases / 2);
    // The popups' interstitials come half a second after they open, none when the player declines: the autoplayer
    // answers each popup only once its "No thanks" has shown, seconds later.
    const auto asked = Interstitials();
    EXPECT_GE(asked.size(), 3u);
    for (const auto& [placement, time] : asked)
        EXPECT_TRUE(PopupOpenedJustBefore(time, kInterstitialDelay + 0.2)) << placement << " at " << time;
    EXPECT_EQ(std::ranges::count(asked, std::string("active_plaqueA"), &std::pair<std::string, double>::first),
              opened[PopupType::AutoOfferPopup]);
    EXPECT_EQ(game->TakeStats().errors, 0);
}

}  // namespace
