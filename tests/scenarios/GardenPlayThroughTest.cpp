// The garden hotel played from a new save as a player plays it, without a video: the autoplayer takes it to the bought
// elevator, and the hotel it leaves, fully staffed, then runs by itself for half an hour of game time.

#include <algorithm>
#include <map>
#include <set>

#include "characters/money/StackOfMoney.h"
#include "characters/staff/Cleaner.h"
#include "core/boot/HotelsController.h"
#include "core/data/GameData.h"
#include "core/services/ServiceLocator.h"
#include "core/session/GameSession.h"
#include "engine/navigation/NavAgent.h"
#include "hotel/cabins/BaseCabin.h"
#include "hotel/reception/Concierge.h"
#include "hotel/reception/Reception.h"
#include "hotel/rooms/Apartment.h"
#include "hotel/supply/Supplier.h"
#include "hotel/venues/Parker.h"
#include "playtest/Playtest.h"
#include "sdk/AdCard.h"
#include "sdk/Publisher.h"
#include "support/Sandbox.h"

namespace {

using playtest::Playtest;

/// A new save reaches the elevator in about two hours of play; this leaves room for a slower mix of guests.
constexpr float kMostMinutes = 180;
constexpr float kPlayStep = 600;
constexpr float kAloneMinutes = 30;
constexpr float kLookEvery = 5;
/// Longer than any stay, queue or errand takes when the staff keep up.
constexpr float kLongestDirty = 180;
constexpr float kLongestOutOfPaper = 120;
/// A walker that has somewhere to go and has not moved this far in this long is stuck.
constexpr float kStuckSeconds = 60;
constexpr float kStuckDistance = 0.5f;

bool InHotel() {
    const auto controller = ServiceLocator<HotelsController>::Get();
    return controller && !controller->IsLoading() && controller->ActiveSession();
}

GameSession& Session() { return *ServiceLocator<GameSession>::Get(); }
engine::Object& HotelRoot() { return *Session().HotelObject(); }
bool ElevatorBought() { return Session().Data().IsHotelUnlocked(HotelId::Hotel_2); }

/// Notes every rewarded video that opens, by its placement.
class VideoWatch : public engine::Behaviour {
public:
    void OnFrame() override {
        for (const sdk::AdCard& card : sdk::Publisher::Get().Cards().Cards()) {
            if (card.kind == sdk::AdCard::Kind::Video) seen.insert(card.name);
        }
    }

    std::set<std::string> seen;

    DESIGNER_FIELDS()
};

/// How long each of a kind of thing has been in a state, and the longest any of them was.
class Spell {
public:
    void Look(const std::string& who, bool inState, float step) {
        float& length = lengths[who];
        length = inState ? length + step : 0;
        if (length > longest) {
            longest = length;
            longestWho = who;
        }
    }

    float longest = 0;
    std::string longestWho;

private:
    std::map<std::string, float> lengths;
};

/// Walkers with a way to go that have not got anywhere for a while.
class StuckWatch {
public:
    void Look(float step) {
        for (const engine::Ref<engine::NavAgent>& agent : HotelRoot().AllInChildren<engine::NavAgent>()) {
            const std::string who = agent->GetObject().Path();
            Since& since = walkers[who];
            const bool moved = glm::distance(agent->GetObject().Position(), since.where) > kStuckDistance;
            if (moved || agent->HasArrived() || agent->IsStopped()) {
                since = {agent->GetObject().Position(), 0};
                continue;
            }
            since.seconds += step;
            if (since.seconds >= kStuckSeconds) stuck.insert(who);
        }
    }

    std::set<std::string> stuck;

private:
    struct Since {
        engine::Vec3 where{0};
        float seconds = 0;
    };
    std::map<std::string, Since> walkers;
};

TEST(GardenPlayThrough, TheAutoplayerBuysTheElevatorWithoutAVideoAndTheStaffThenRunTheHotelAlone) {
    TempFolder data;
    Playtest game{playtest::PlaytestOptions{.dataFolder = data.Path()}};
    ASSERT_TRUE(game.RunUntil(InHotel));
    const VideoWatch& videos = HotelRoot().Add<VideoWatch>();

    int purchases = 0;
    float played = 0;
    for (; played < kMostMinutes * 60 && !ElevatorBought(); played += kPlayStep) {
        playtest::Autoplayer::Result result;
        const playtest::Outcome outcome = game.Autoplay(kPlayStep, false, result);
        ASSERT_TRUE(outcome) << outcome.error;
        purchases += result.purchases;
    }
    ASSERT_TRUE(ElevatorBought()) << "after " << played / 60 << " minutes and " << purchases << " purchases";
    RecordProperty("minutesToTheElevator", static_cast<int>(played / 60));
    RecordProperty("purchases", purchases);
    EXPECT_EQ(game.TakeStats().errors, 0);
    EXPECT_THAT(videos.seen, testing::IsEmpty());

    // Every station has its worker: a cleaner in each area, the three receptionists, the supplier and the valet.
    engine::Object& hotel = HotelRoot();
    EXPECT_EQ(hotel.AllInChildren<Cleaner>().size(), 7u);
    EXPECT_EQ(
        std::ranges::count_if(hotel.AllInChildren<Concierge>(), [](const auto& desk) { return !desk->IsPlayer(); }), 3);
    EXPECT_EQ(hotel.AllInChildren<Supplier>().size(), 1u);
    EXPECT_EQ(hotel.AllInChildren<Parker>().size(), 1u);

    // Left alone, the staff serve, clean and restock.
    const engine::Ref<Reception> reception = hotel.InChildren<Reception>();
    ASSERT_TRUE(reception);
    const engine::Ref<StackOfMoney> rent = reception->GetObject().InChildren<StackOfMoney>();
    ASSERT_TRUE(rent);
    const float rentBefore = rent->AllMoneyValue();
    Spell dirty, outOfPaper;
    StuckWatch walkers;
    int rentedAtOnce = 0;
    for (float alone = 0; alone < kAloneMinutes * 60; alone += kLookEvery) {
        game.Wait(kLookEvery);
        int rented = 0;
        for (const engine::Ref<Apartment>& room : hotel.AllInChildren<Apartment>()) {
            dirty.Look(room->Id(), room->IsDirty() || room->IsCleaning(), kLookEvery);
            rented += !room->IsFree() && !room->IsDirty() && !room->IsCleaning();
        }
        rentedAtOnce = std::max(rentedAtOnce, rented);
        for (const engine::Ref<BaseCabin>& cabin : hotel.AllInChildren<BaseCabin>()) {
            outOfPaper.Look(cabin->GetObject().Path(), cabin->CurrentState() == BaseCabin::State::OutOfResource,
                            kLookEvery);
        }
        walkers.Look(kLookEvery);
    }
    EXPECT_GT(rent->AllMoneyValue(), rentBefore) << "the receptionists took no rent";
    EXPECT_GT(rentedAtOnce, 10) << "few guests were sent to rooms";
    EXPECT_LT(dirty.longest, kLongestDirty) << dirty.longestWho << " stayed dirty";
    EXPECT_LT(outOfPaper.longest, kLongestOutOfPaper) << outOfPaper.longestWho << " stayed out of paper";
    EXPECT_THAT(walkers.stuck, testing::IsEmpty());
    EXPECT_EQ(game.TakeStats().errors, 0);
}

}  // namespace
