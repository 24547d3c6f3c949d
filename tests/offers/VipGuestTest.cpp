// The VIP guest in the shipped garden hotel, started there as the offer hub starts it: it walks in, waits, and the
// host who steps up to it and watches the video sends it to a room, from which it leaves throwing tips.

#include "characters/money/Money.h"
#include "core/boot/HotelsController.h"
#include "core/data/GameData.h"
#include "core/services/ServiceLocator.h"
#include "core/session/GameSession.h"
#include "core/ui/UIController.h"
#include "offers/IngameOfferData.h"
#include "offers/vip/VipCustomer.h"
#include "offers/vip/VipCustomerController.h"
#include "playtest/Playtest.h"
#include "support/Sandbox.h"

namespace {

using playtest::Playtest;

// Sets the garden's VIP going with short times and records the states it passes through, which the
// tests compare as a whole list.
class VipGuestTest : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp() keeps the test body from running, so the tests may rely on a
        // loaded session and a valid controller.
        ASSERT_TRUE(game.RunUntil([] {
            const auto controller = ServiceLocator<HotelsController>::Get();
            return controller && !controller->IsLoading() && controller->ActiveSession();
        }));
        game.Wait(2);  // the loader fades out
        GameSession& session = *ServiceLocator<GameSession>::Get();
        // The settings are reached through a const view and changed in place. This has to happen
        // before the controller starts, so that it works with a delay of 1 and a stay of 30.
        auto& settings = const_cast<IngameOfferInfo&>(*session.Data().ingameOfferData.CurrentOffersInfo());
        settings.vipComeDelay = 1;
        settings.vipStayDuration = 30;
        // Listening begins before Initialize(), otherwise the first state, Create, could be
        // missed.
        session.Events().Listener.Add(&session, [this](const IEvent& record) {
            if (const auto* change = record.As<OnVipCustomerStateChanged>()) states.push_back(change->newState);
        });
        session.UpHotelLevel();  // past the level that the garden's VIP waits for
        controller = &engine::Template("offers/garden/Vip")
                          .Instantiate<VipCustomerController>({.parent = session.HotelObject()});
        controller->Initialize(session);
    }

    TempFolder data;
    // Declared after data because it is built from that folder's path; it is also destroyed first,
    // while the folder still exists.
    Playtest game{playtest::PlaytestOptions{.dataFolder = data.Path()}};
    // Counts the bills lying in the scenes whose source is the VIP's tips, so money from other
    // guests does not disturb the result.
    static int TipBills() {
        return static_cast<int>(std::ranges::count_if(engine::Scenes::FindAll<Money>(), [](const auto& bill) {
            return bill->Source() == MoneySourceTarget::Tips_Vip;
        }));
    }

    VipCustomerController* controller = nullptr;
    std::vector<VipClientState> states;
};

TEST_F(VipGuestTest, AWatchedVideoSendsTheVipToARoomAndOutThrowingTips) {
    ASSERT_TRUE(game.RunUntil([&] { return controller->CurrentState() == VipClientState::Wait; }, 30));
    game.Wait(1);
    EXPECT_TRUE(game.FindFirst("VipBadge")) << "its badge counts the stay down";
    // The badge's wait and this walk both use up the stay of 30 seconds, so the host has to arrive
    // before it ends.
    const playtest::Outcome walked = game.Walk("VipCustomer");
    ASSERT_TRUE(walked) << walked.error;
    ASSERT_TRUE(game.RunUntil([] { return !UIController::Instance()->Popups().ActivePopups().empty(); }, 5));
    game.Wait(1);
    const playtest::Outcome tapped = game.Tap("Watch");
    ASSERT_TRUE(tapped) << tapped.error;
    ASSERT_TRUE(game.RunUntil([&] { return controller->CurrentState() == VipClientState::GoToRoom; }, 10));
    // The long limit covers the way to the room, the time spent there and the way out; None marks
    // the end of the visit.
    ASSERT_TRUE(game.RunUntil([&] { return controller->CurrentState() == VipClientState::None; }, 120));
    // An exact list: a state that is skipped, repeated or out of order fails the test.
    EXPECT_EQ(states, (std::vector{VipClientState::Create, VipClientState::Come, VipClientState::Wait,
                                   VipClientState::GoToRoom, VipClientState::GoAway, VipClientState::None}));
    EXPECT_GT(TipBills(), 1) << "on the way to the bed and out";
    EXPECT_EQ(game.TakeStats().errors, 0);
}

TEST_F(VipGuestTest, AVipLeftWaitingGoesAtTheEndOfItsStayWithoutTips) {
    ASSERT_TRUE(game.RunUntil([&] { return controller->CurrentState() == VipClientState::Wait; }, 30));
    // 35 seconds leave about five beyond the stay for the guest to walk out.
    ASSERT_TRUE(game.RunUntil([&] { return controller->CurrentState() == VipClientState::None; }, 35));
    EXPECT_EQ(states, (std::vector{VipClientState::Create, VipClientState::Come, VipClientState::Wait,
                                   VipClientState::GoAway, VipClientState::None}));
    // The zone is switched off with the visit, so stepping there can no longer ask for a video.
    EXPECT_FALSE(controller->Vip()->Zone()->GetObject().IsActiveSelf());
    // The extra seconds would bring a late bill to light before the count.
    game.Wait(5);
    EXPECT_EQ(TipBills(), 0);
    EXPECT_EQ(game.TakeStats().errors, 0);
}

}  // namespace
