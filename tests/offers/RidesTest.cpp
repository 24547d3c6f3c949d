/*
 * Boots two small hotels with ride spots and follows a ride from its offer to its end. Unlock()
 * fills the save's pool, the controller puts an offer at a spot, StepOnto() brings the player
 * there, and the popup's Watch button mounts the ride. The remaining time is held by the offers
 * service and survives a hotel switch, while the controller, player and point are looked up anew
 * on every call. A permanently chosen ride fills the time in which no rewarded ride runs. The last
 * tests check the shipped ride data instead of play.
 */
#include <fmt/format.h>

#include "characters/player/PlayerCharacter.h"
#include "core/boot/BootFixture.h"
#include "core/data/GameData.h"
#include "core/services/ServiceLocator.h"
#include "core/session/LevelUpSeams.h"
#include "core/ui/UIController.h"
#include "offers/NotificationWithTimer.h"
#include "offers/OfferPopup.h"
#include "offers/OffersService.h"
#include "offers/rides/CharacterTransport.h"
#include "offers/rides/TransportController.h"
#include "offers/rides/TransportOffer.h"
#include "offers/rides/TransportOfferPoint.h"
#include "support/Taps.h"

namespace {

/// Starts the hotel's rides as the offer hub does.
class RidesHub : public engine::Behaviour, public IHotelPart {
public:
    // The controller does not start by itself: the hotel reaches this part through its
    // offersController entry, and the part passes the session on.
    void Initialize(engine::Ref<IHotelSession> session) override { rides->Initialize(session); }
    void Deinitialize() override { rides->Deinitialize(); }

    engine::Ref<TransportController> rides;
    // Lets the scene text fill the reference, as "rides: Rides" does below.
    DESIGNER_FIELDS(rides)
};

/// A hotel with its player, its rides and two spots for them: the near one in the player's way.
std::string HotelWithRides(std::string_view id) {
    // The text goes through fmt, so doubled braces become single ones and the lone {} takes the
    // hotel's id. Far is listed before Near on purpose of the check: taking the first entry would
    // put the offer at x = 30, taking the nearest to the spawn at 0 puts it at x = 6.
    return fmt::format(R"(
children:
  GameSession: {{GameSession: {{}}}}
  Hotel:
    Hotel: {{id: {}, spawnPlayerPosition: Spawn, offersController: Offers}}
    children:
      Spawn: {{at: [0, 0, 0]}}
      Offers: {{RidesHub: {{rides: Rides}}}}
      Rides:
        TransportController: {{transportSpawnPoints: [Far, Near]}}
        children:
          Far: {{at: [30, 0, 0]}}
          Near: {{at: [6, 0, 0]}}
)",
                       id);
}

class RidesTest : public BootFixture {
protected:
    RidesTest()
        : BootFixture({{"scenes/Hotel_1.yaml", HotelWithRides("Hotel_1")},
                       {"scenes/Hotel_2.yaml", HotelWithRides("Hotel_2")}}) {
        // The scenes name RidesHub, so the type must be known before Launch() loads them.
        sandbox.Types().Add<RidesHub>();
        Launch();
    }

    // Found through the session on each call, so after Switch() it gives the controller of the new
    // hotel. A reference kept from before the switch should not be used.
    TransportController& Rides() const { return *Session().HotelObject()->InChildren<TransportController>(); }
    PlayerCharacter& Player() const { return *Session().Hotel()->PlayerObject()->Get<PlayerCharacter>(); }
    // No transport under the player reads as TransportType::None, so tests can compare in both
    // cases.
    TransportType Riding() const {
        const ICharacterTransport* ride = Player().Transport();
        return ride ? ride->Type() : TransportType::None;
    }
    // Empty both when there is no offer and when the offer has no point.
    engine::Ref<TransportOfferPoint> Point() const {
        const auto offer = Rides().CurrentTransport();
        return offer ? offer->Point() : engine::Ref<TransportOfferPoint>{};
    }
    /// The ride badges on the HUD.
    static int RideBadges() {
        // Ride badges are told from other timer notifications by their type, which is None.
        return static_cast<int>(
            std::ranges::count_if(engine::Scenes::FindAll<NotificationWithTimer>(),
                                  [](const auto& badge) { return badge->Type() == NotificationType::None; }));
    }
    OffersService& Offers() const { return *ServiceLocator<OffersService>::Get(); }
    /// The host walks onto the ride on offer and stays there until the popup is up.
    OfferPopup& StepOnto(TransportOfferPoint& point) {
        // The player is placed on the point directly, without walking. The popup takes a moment to
        // open, hence the wait. The cast is to a reference, so another kind of popup in front
        // throws instead of giving null.
        Player().GetObject().SetPosition(point.Position());
        EXPECT_TRUE(sandbox.RunUntil([] { return !UIController::Instance()->Popups().ActivePopups().empty(); }, 5));
        sandbox.Run(1);  // past the entrance
        return dynamic_cast<OfferPopup&>(*UIController::Instance()->Popups().ActivePopups().front());
    }
    void Unlock(std::initializer_list<TransportType> rides) {
        for (TransportType ride : rides) Data().UnlockTransport(ride);
    }
};

TEST_F(RidesTest, ANewSaveOffersNothingAndKeepsTrying) {
    sandbox.Run(25);  // past a cooldown: with no ride in the pool nothing is made, and nothing breaks
    EXPECT_FALSE(Rides().CurrentTransport());
    EXPECT_EQ(Riding(), TransportType::None);
}

TEST_F(RidesTest, ARideTakenRunsOnInTheNextHotelAndEndsWithANewOffer) {
    Unlock({TransportType::Pony});
    // The pony is unlocked before the switch, so the second hotel starts with a ride in its pool.
    Switch("Hotel_2");
    ASSERT_TRUE(sandbox.RunUntil([&] { return bool(Point()); }, 3)) << "the first offer comes at once";
    EXPECT_NEAR(Point()->Position().x, 6, 0.01) << "at the spot nearest the player";

    OfferPopup& popup = StepOnto(*Point());
    Tap(sandbox, *popup.GetObject().Find("Panel/Content/Watch"));  // the first offer of the game is free
    ASSERT_TRUE(sandbox.RunUntil([&] { return Riding() == TransportType::Pony; }, 3));
    EXPECT_FALSE(Point()) << "the point went with the ride";
    EXPECT_EQ(RideBadges(), 1);
    sandbox.Run(20);
    // value_or(0) turns a missing record into a plain failed comparison. A ride of about 60
    // seconds has about 40 left after these 20.
    const float left = Offers().GetOfferUsageTime<TransportType>().value_or(0);
    EXPECT_NEAR(left, 40, 1);

    Switch("Hotel_1");
    ASSERT_TRUE(sandbox.RunUntil([&] { return Riding() == TransportType::Pony; }, 3)) << "restored without a popup";
    EXPECT_TRUE(UIController::Instance()->Popups().ActivePopups().empty());
    EXPECT_TRUE(sandbox.RunUntil([] { return RideBadges() == 1; }, 1)) << "the HUD shows the ride it came with";
    // The time goes on from where it stood. A ride started afresh would show about 60 here and
    // fail the tolerance of one second.
    EXPECT_NEAR(Offers().GetOfferUsageTime<TransportType>().value_or(0), left, 1);
    // The text rounds to whole seconds and pads to two digits: 39.6 left reads 00:40.
    EXPECT_EQ(Rides().GetCurrentTransportInfo().getTime(), fmt::format("00:{:02}", engine::RoundToInt(left)));

    ASSERT_TRUE(sandbox.RunUntil([&] { return Riding() == TransportType::None; }, left + 2));
    EXPECT_FALSE(Offers().GetOfferType<TransportType>()) << "the record went when the time ran out";
    EXPECT_TRUE(sandbox.RunUntil([] { return RideBadges() == 0; }, 2));
    EXPECT_TRUE(sandbox.RunUntil([&] { return bool(Point()); }, 2)) << "the next offer comes at once";
}

TEST_F(RidesTest, TheChosenRideIsRiddenWhenNoRewardedRideRuns) {
    // The Segway is chosen without being unlocked for the pool, which later holds the pony alone,
    // so the offer in the next hotel has to be the pony.
    Data().SetPermanentTransport(TransportType::Segway);
    ASSERT_TRUE(sandbox.RunUntil([&] { return Riding() == TransportType::Segway; }, 2)) << "mounted at once";
    Unlock({TransportType::Pony});
    Switch("Hotel_2");
    // Both must hold together: the chosen ride is mounted again and an offer still stands, so
    // riding one's own transport does not hold offers back.
    ASSERT_TRUE(sandbox.RunUntil([&] { return Riding() == TransportType::Segway && Point(); }, 3));
    OfferPopup& popup = StepOnto(*Point());
    Tap(sandbox, *popup.GetObject().Find("Panel/Content/Watch"));
    ASSERT_TRUE(sandbox.RunUntil([&] { return Riding() == TransportType::Pony; }, 3));
    Data().SetPermanentTransport(TransportType::Chair);  // nothing shows of it while the pony runs
    sandbox.Run(1);
    EXPECT_EQ(Riding(), TransportType::Pony);
    // 62 seconds outlast the rewarded ride. The choice made meanwhile then applies, so the player
    // gets the Chair and not the earlier Segway.
    ASSERT_TRUE(sandbox.RunUntil([&] { return Riding() == TransportType::Chair; }, 62));
    Data().SetPermanentTransport(TransportType::None);
    EXPECT_TRUE(sandbox.RunUntil([&] { return Riding() == TransportType::None; }, 1));
}

TEST_F(RidesTest, TheZoneOpensOnePopupAndADeclineLeavesTheOfferStanding) {
    Unlock({TransportType::Carpet});
    Switch("Hotel_2");
    ASSERT_TRUE(sandbox.RunUntil([&] { return bool(Point()); }, 3));
    OfferPopup& popup = StepOnto(*Point());
    // The zone filled again while its popup is up asks for nothing more.
    Point()->Zone()->OnActivated();
    Point()->Zone()->OnActivated();
    // A second request could show up either in the queue or among the active popups, so both are
    // counted.
    EXPECT_EQ(UIController::Instance()->Popups().QueuedCount(), 0u);
    EXPECT_EQ(UIController::Instance()->Popups().ActivePopups().size(), 1u);

    Tap(sandbox, *popup.GetObject().Find("Close"));
    ASSERT_TRUE(sandbox.RunUntil([] { return UIController::Instance()->Popups().ActivePopups().empty(); }, 2));
    EXPECT_EQ(Riding(), TransportType::None);
    EXPECT_TRUE(Point());
    EXPECT_EQ(Calls("OpenAd", "game_win"), 1);
}

TEST_F(RidesTest, EveryRideOfThePoolComesBeforeOneComesAgain) {
    Unlock({TransportType::Monocycle, TransportType::Segway, TransportType::Chair});
    Switch("Hotel_2");
    // Each offer left untaken is replaced by the next after the cooldown.
    std::vector<TransportType> offered;
    engine::Ref<TransportOffer> last;
    // Four offers make one full round of the three unlocked rides and the opening of the next
    // round.
    while (offered.size() < 4) {
        // Comparing with the last offer keeps the same one from being counted twice while it
        // stands.
        ASSERT_TRUE(
            sandbox.RunUntil([&] { return Rides().CurrentTransport() && Rides().CurrentTransport() != last; }, 25));
        last = Rides().CurrentTransport();
        offered.push_back(last->Type());
    }
    // The order within a round is free, so the first three are sorted before the comparison. The
    // expected list must therefore follow the order of the enum values.
    std::vector<TransportType> firstRound(offered.begin(), offered.begin() + 3);
    std::ranges::sort(firstRound);
    EXPECT_EQ(firstRound, (std::vector{TransportType::Monocycle, TransportType::Chair, TransportType::Segway}));
    EXPECT_NE(offered[3], offered[2]) << "the ride that closed a round does not open the next";
}

TEST_F(RidesTest, TheLevelThatOpensARidesAreaShowsItsCard) {
    // The seam is a callable that may be empty, so it is tested before it is called.
    const auto& card = LevelUpSeams::TransportUnlockIcon();
    ASSERT_TRUE(card);
    // The garden's monocycle comes with its third area, which level 2 (shown as 3) opens.
    EXPECT_EQ(card(2).value_or(engine::SpriteAsset()).Address(), "rides/Monocycle");
    // The next level opens no ride, which is answered with an empty optional and not with an empty
    // icon.
    EXPECT_FALSE(card(3));
    Switch("Hotel_2");
    // Asked again after the switch, the seam answers for the hotel now open.
    EXPECT_EQ(LevelUpSeams::TransportUnlockIcon()(7).value_or(engine::SpriteAsset()).Address(), "rides/Chair");
}

TEST_F(RidesTest, EveryShippedRideHasItsPointItsSeatAndItsPose) {
    const auto& rides = Data().ingameOfferData;
    // Goes over the enum by number, so the upper bound has to grow when a ride is added behind the
    // ninth.
    for (int value = 1; value <= 9; ++value) {
        const auto type = static_cast<TransportType>(value);
        const TransportInfo* info = rides.GetTransportInfo(type);
        // A missing entry must stop the test here, as info is dereferenced below.
        ASSERT_TRUE(info) << engine::EnumName(type);
        EXPECT_GT(info->speedIncreaseValue, 1) << engine::EnumName(type);
        EXPECT_TRUE(info->iconSmall.Get() && info->iconBig.Get() && info->iconUnlockStars.Get())
            << engine::EnumName(type);
        auto& point = info->model.Instantiate<TransportOfferPoint>();
        EXPECT_TRUE(point.Zone()) << info->model.Address();
        auto& ride = info->ingameTransport.Instantiate<CharacterTransport>();
        EXPECT_TRUE(ride.NewCharAnimator().Get()) << info->ingameTransport.Address();
        // Given one hotel, tells whether its unlock list holds this ride. The any_of below is
        // content with a single such hotel.
        const auto unlocks = [&](const IngameOfferInfo& hotel) {
            return std::ranges::any_of(hotel.transportUnlock,
                                       [&](const auto& unlock) { return unlock.offerType == type; });
        };
        EXPECT_TRUE(std::ranges::any_of(Data().ingameOfferData.IngameOfferInfoByHotel(), unlocks))
            << engine::EnumName(type) << " is unlocked in no hotel";
    }
    // From here the name rides means a template's address and hides the offer data of the same
    // name above.
    for (std::string_view rides : {"offers/Rides", "offers/garden/Rides"}) {
        auto& controller = engine::Template(std::string(rides)).Instantiate<TransportController>();
        EXPECT_TRUE(controller.GetObject().Find("Lounge")) << rides;
    }
}

}  // namespace
