/*
 * Checks the session of a loaded hotel: money, its registration as a service, the reward for a
 * second video and the mini video that the first drag hides. The fixture launches the game in its
 * constructor, so every test built on it starts in Hotel_1 with a registered session. Effects
 * outside the session are read from the wallet, a replaced tips callback and the log of publisher
 * calls.
 */
#include "characters/input/Input2DListener.h"
#include "core/boot/BootFixture.h"
#include "core/data/GameData.h"
#include "core/money/Cost.h"
#include "core/money/Price.h"
#include "core/services/ServiceLocator.h"
#include "core/ui/UIController.h"
#include "platform/PlatformUiPort.h"
#include "platform/SDKManager.h"
#include "sdk/LQManager.h"

namespace {

class GameSessionTest : public BootFixture {
protected:
    GameSessionTest() { Launch(); }
    float Dollars() const { return Data().wallet->GetValue(Currency::Dollar); }
};

}  // namespace

TEST_F(GameSessionTest, MoneyInAndOutMarksTheSavedDataDirty) {
    const float start = Dollars();
    // Cleared by hand before each operation, so a set flag can only come from the operation that
    // follows.
    Data().IsDirty = false;
    Session().CollectMoney(Price(Currency::Dollar, 40));
    EXPECT_EQ(Dollars(), start + 40);
    EXPECT_TRUE(Data().IsDirty);

    Data().IsDirty = false;
    Cost cost;
    cost.Price.push_back(Price(Currency::Dollar, 15));
    Session().WithdrawMoney(cost);
    EXPECT_EQ(Dollars(), start + 25);
    EXPECT_TRUE(Data().IsDirty);
}

TEST_F(GameSessionTest, TheHotelLetterFollowsTheCurrentHotel) {
    EXPECT_EQ(Session().HotelIdEventSign(), "A");
    Switch("Hotel_2");
    EXPECT_EQ(Session().HotelIdEventSign(), "B");
}

TEST_F(GameSessionTest, ASecondInitializeChangesNothing) {
    GameSession& session = Session();
    session.Initialize(&Data());
    // Two frames give a repeated initialisation time to show delayed effects before the
    // registration is compared.
    sandbox.RunFrames(2);
    EXPECT_EQ(ServiceLocator<GameSession>::Get().Get(), &session);
}

TEST_F(GameSessionTest, TheSessionIsRegisteredOnlyWhileItsHotelIsLoaded) {
    // A reference that turns false once its object is destroyed, which makes it fit to test after
    // the switch where a plain pointer would dangle.
    const engine::Ref<GameSession> first(Session());
    Switch("Hotel_2");
    // the first hotel's session went with its scene
    EXPECT_FALSE(first);
    EXPECT_EQ(Session().GetObject().SceneName(), "Hotel_2");
    // Unloading without loading another hotel must leave no session registered at all.
    Controller().DeinitializeCurrentHotel();
    EXPECT_FALSE(ServiceLocator<GameSession>::Get());
}

TEST(GameSessionReward, ASecondVideoPaysTheOfferRewardAndAFifthRoundedUp) {
    // single-precision: 100 x 1.2 lies just above 120
    const std::pair<float, int> cases[] = {{60, 72}, {100, 121}, {55, 66}, {0, 0}};
    for (const auto& [offer, paid] : cases) EXPECT_EQ(GameSession::SecondVideoRewardFor(offer), paid) << offer;
}

TEST_F(GameSessionTest, APlayAgainVideoCreditsTheWalletAndSaysSo) {
    std::vector<std::string> toasts;
    *QV::PlatformUiPort::showTips = [&](const std::string& tip) { toasts.push_back(tip); };
    // Worked out before the callback runs, so nothing the callback does to the offer can alter the
    // expected sum.
    const int reward = GameSession::SecondVideoRewardFor(Data().ingameOfferData.GetCurrentOfferReward(0).value);
    const float start = Dollars();
    LumKitInternal::LQManager::Instance().SecondVideoRewardInvoke();
    EXPECT_EQ(Dollars(), start + static_cast<float>(reward));
    EXPECT_EQ(toasts, std::vector<std::string>{"恭喜额外+" + std::to_string(reward) + "<sprite=0>"});
}

TEST_F(GameSessionTest, TheFirstDragHidesTheMiniVideoAndLaterOnesOnlyWhileItShows) {
    Input2DListener& touch = *UIController::Instance()->InputManager()->Get<Input2DListener>();
    const auto hidden = [&] { return Calls("CloseAd", "mini_video"); };
    // The launch may already have logged such calls, so the test compares against this count
    // instead of zero.
    const int before = hidden();
    EXPECT_FALSE(GameSession::StartGame());
    touch.onBeginTouchMove(Touch2DEvent{});
    EXPECT_TRUE(GameSession::StartGame());
    EXPECT_EQ(hidden(), before + 1) << "hidden even when it was not showing";

    touch.onBeginTouchMove(Touch2DEvent{});
    // The video is not showing and the game has started, so this drag adds no call.
    EXPECT_EQ(hidden(), before + 1);
    QV::SDKManager::ShowMiniVideo();
    // Showing takes effect some frames after the request; dragging earlier would still find the
    // video hidden.
    ASSERT_TRUE(sandbox.RunUntil([] { return QV::SDKManager::IsMiniVideoShowing(); }, 2));
    touch.onBeginTouchMove(Touch2DEvent{});
    EXPECT_EQ(hidden(), before + 2);
}
