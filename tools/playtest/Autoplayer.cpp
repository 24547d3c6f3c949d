#include "playtest/Autoplayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>

#include "characters/input/Input2DListener.h"
#include "characters/items/CharacterCarryHandler.h"
#include "characters/items/CharacterItemsHolder.h"
#include "characters/items/ItemToCarry.h"
#include "characters/items/ItemsHoldersInteractionHandler.h"
#include "characters/items/TargetAmountHolder.h"
#include "characters/money/StackOfMoney.h"
#include "characters/staff/Waiter.h"
#include "core/boot/HotelsController.h"
#include "core/data/GameData.h"
#include "core/money/Cost.h"
#include "core/services/ServiceLocator.h"
#include "core/session/GameSession.h"
#include "core/ui/PopupBase.h"
#include "core/ui/PopupManager.h"
#include "core/ui/UIController.h"
#include "engine/Engine.h"
#include "engine/navigation/NavAgent.h"
#include "hotel/Hotel.h"
#include "hotel/cabins/BaseCabin.h"
#include "hotel/parts/IRooms.h"
#include "hotel/reception/Reception.h"
#include "hotel/reception/ReceptionZone.h"
#include "hotel/restaurant/Restaurant.h"
#include "hotel/resting/PoolShelf.h"
#include "hotel/resting/RestingRoomController.h"
#include "hotel/rooms/CleaningZone.h"
#include "hotel/storage/StorageShelf.h"
#include "hotel/storage/TrashBin.h"
#include "hotel/supply/Supplier.h"
#include "hotel/venues/Elevator.h"
#include "hotel/venues/SimpleQueueRoomController.h"
#include "hotel/zones/SimpleInteractiveZone.h"
#include "hotel/zones/StendZone.h"
#include "playtest/Playtest.h"
#include "progression/unlock/UnlockZone.h"
#include "ui/customize/CustomizePopup.h"

namespace playtest {
namespace {

/// The exit dialog's button that keeps playing.
constexpr std::string_view kExitCancel = "Exit/Panel/Cancel";
constexpr std::string_view kPlatformCardCloses[] = {"Cards/Page/Close", "Cards/RatePrompt/Close", "Cards/Ad/Close"};
/// A pile is worth the walk from this much on, unless a purchase waits for it.
constexpr float kPileWorthWalking = 60;
/// How long the player stays on one errand before looking round again.
constexpr float kServeSeconds = 8;
constexpr float kPadSeconds = 20;
constexpr float kCleanSeconds = 6;
constexpr float kRestockSeconds = 6;
/// Nearer than this to a pad, the player stands on it.
constexpr float kStepOffDistance = 3;
/// How long a stand's popup may take to open and to slide in, and how often a stand is visited.
constexpr float kPopupSeconds = 2;
constexpr double kStandRevisitSeconds = 300;
/// The pause when there is nothing to do.
constexpr float kIdleSeconds = 1;
/// How long a dirt spot or pad that could not be reached is left alone.
constexpr double kUnreachableSeconds = 30;
/// A short drag down the screen, towards the camera, for a player stuck against a wall.
constexpr engine::Vec2 kUnstickFrom{270, 300};
constexpr engine::Vec2 kUnstickTo{270, 150};
constexpr float kUnstickSeconds = 0.6f;
/// The map's card of a hotel, named by the hotel, and how long the trip there may take.
constexpr std::string_view kMapCard = "MapPopup/{}/Body/Picture";
constexpr float kTravelSeconds = 30;
/// A guest or worker on the way somewhere who has moved less than this in that time is stuck.
constexpr float kStuckMetres = 0.5f;
constexpr double kStuckSeconds = 30;
/// Someone this near where an agent is bound holds it up.
constexpr float kInLine = 1;

/// The money the player holds.
float Dollars() {
    const engine::Ref<GameSession> session = ServiceLocator<GameSession>::Get();
    if (!session || !session->IsInitialized()) return 0;
    return session->Data().wallet->GetValue(Currency::Dollar);
}

bool IsShown(const engine::Object& object) {
    return object.IsActive() && object.WorldScale().x > 0.01f && object.Position().y > -1;
}

/// How many items of the kind the holder has.
int CountOf(const ItemsHolderBase& holder, TransferableItemType type) {
    return static_cast<int>(std::ranges::count_if(
        holder.CurrentItems(), [&](const engine::Ref<ItemToCarry>& item) { return item && item->ItemType == type; }));
}

/// A place that waits for items the player can fetch from a shelf: a cabin out of stock, a rest venue's shelf with
/// room for more, or a table whose guest waits for its plates.
struct Errand {
    engine::Ref<ItemsHolderBase> target;
    TransferableItemType type = TransferableItemType::None;
    /// How many to bring, at most what the player carries.
    int amount = 1;
    /// How many the place still wants.
    std::function<int()> missing;
    engine::Ref<StorageShelf> shelf;
};
/// A pad on its way in or shrunk behind a gate takes nothing yet.
bool IsFullSize(const engine::Object& object) { return IsShown(object) && object.WorldScale().x > 0.99f; }

/// The game as the autoplayer reads it in one look: what waits for the player, and where.
struct Look {
    engine::Ref<Hotel> hotel;
    engine::Ref<Reception> reception;
    /// The richest pile: the reception's or a venue's.
    engine::Ref<StackOfMoney> pile;
    /// A dirt spot that waits for the player, nearest first.
    engine::Ref<CleaningZone> dirt;
    /// A venue whose client waits with no attendant to serve it.
    engine::Ref<SimpleQueueRoomController> waitingVenue;
    /// The errand of fetching and carrying that waits longest for the player, if any.
    std::optional<Errand> errand;
    /// The cheapest pad on show with a dollar price, and that price.
    engine::Ref<UnlockZone> pad;
    float padPrice = std::numeric_limits<float>::infinity();
    /// Some pad with a dollar price is on show, reachable or not.
    bool anyPad = false;

    /// `skip` leaves out what the player could not reach a moment ago.
    static Look Take(const std::function<bool(const engine::Object&)>& skip = {}) {
        Look look;
        look.hotel = engine::Scenes::Find<Hotel>();
        if (!look.hotel || !look.hotel->WasInitialized()) return look;
        look.reception = look.hotel->GetReception();
        look.pile = look.reception ? look.reception->GetObject().InChildren<StackOfMoney>() : nullptr;
        look.dirt = NearestDirt(*look.hotel, skip);
        for (const engine::Ref<SimpleQueueRoomController>& venue :
             look.hotel->AllInChildren<SimpleQueueRoomController>()) {
            if (!look.waitingVenue && venue->IsClientWaiting() && !venue->HasAttendant()) look.waitingVenue = venue;
        }
        // the venues' piles: the bar's, the cabin rooms', the pool's and every table's
        for (const engine::Ref<StackOfMoney>& venuePile : look.hotel->AllInChildren<StackOfMoney>()) {
            if (skip && skip(venuePile->GetObject())) continue;
            if (venuePile->AllMoneyValue() > look.PileValue()) look.pile = venuePile;
        }
        look.FindErrand();
        look.FindFireZone();
        for (const engine::Ref<UnlockZone>& pad : look.hotel->AllInChildren<UnlockZone>()) {
            const Cost* cost = pad->BoundCost();
            if (!cost || cost->Price.empty() || cost->IsAd() || !IsFullSize(pad->GetObject())) continue;
            look.anyPad = true;
            if (skip && skip(pad->GetObject())) continue;
            const float price = cost->MaxValue();
            if (price < look.padPrice) {
                look.pad = pad;
                look.padPrice = price;
            }
        }
        return look;
    }

    static engine::Ref<CleaningZone> NearestDirt(const Hotel& hotel,
                                                 const std::function<bool(const engine::Object&)>& skip) {
        const engine::Ref<engine::Object> player = hotel.PlayerObject();
        engine::Ref<CleaningZone> nearest;
        float best = std::numeric_limits<float>::infinity();
        for (const engine::Ref<CleaningZone>& spot : hotel.AllInChildren<CleaningZone>()) {
            if (spot->CurrentState() != FurnitureState::Dirty || !spot->GetObject().IsActive()) continue;
            if (skip && skip(spot->GetObject())) continue;
            const float distance = player ? glm::distance(player->Position(), spot->Position()) : 0;
            if (distance < best) {
                best = distance;
                nearest = spot;
            }
        }
        return nearest;
    }

    /// Guests at table come first, then the cabins and the rest venues' shelves; the waiter and the suppliers take
    /// over their own errands once they are hired.
    void FindErrand() {
        if (!hotel->InChildren<Waiter>()) FindTable();
        if (!errand && !hotel->InChildren<Supplier>()) FindRestock();
    }

    void FindTable() {
        for (const engine::Ref<Restaurant>& restaurant : hotel->AllInChildren<Restaurant>()) {
            for (const engine::Ref<RestaurantTable>& table : restaurant->Tables()) {
                if (!table || table->CurrentState() != RestaurantTable::TableState::ClientWaiting) continue;
                const engine::Ref<TargetAmountHolder> plates = table->PlatesHolder();
                if (!plates || !plates->InteractionHandler()) continue;
                for (const auto& [type, left] : plates->GetItemsLeft()) {
                    if (left <= 0) continue;
                    const TransferableItemType kind = type;
                    if (Offer(plates, kind, left, [plates, kind] {
                            if (!plates) return 0;
                            const auto amounts = plates->GetItemsLeft();
                            const int* found = amounts.Find(kind);
                            return found ? std::max(0, *found) : 0;
                        })) {
                        return;
                    }
                }
            }
        }
    }

    void FindRestock() {
        for (const engine::Ref<BaseCabin>& cabin : hotel->AllInChildren<BaseCabin>()) {
            if (cabin->CurrentState() != BaseCabin::State::OutOfResource || !cabin->ResourceHolder()) continue;
            const engine::Ref<BaseCabin> waiting = cabin;
            if (Offer(cabin->ResourceHolder(), cabin->ResourceHolder()->ItemType(), 1, [waiting] {
                    return waiting && waiting->CurrentState() == BaseCabin::State::OutOfResource ? 1 : 0;
                })) {
                return;
            }
        }
        for (const engine::Ref<PoolShelf>& rack : hotel->AllInChildren<PoolShelf>()) {
            if (!rack->InteractionHandler() || !IsShown(rack->GetObject())) continue;
            const engine::Ref<PoolShelf> shelf = rack;
            const auto missing = [shelf] {
                if (!shelf) return 0;
                int wanted = 0;
                for (const auto& [type, count] : shelf->GetItemsToFill()) wanted += std::max(0, count);
                return wanted;
            };
            if (missing() > 0 && Offer(rack, rack->ItemType(), missing(), missing)) return;
        }
    }

    /// Takes the errand when a shelf on show makes what it needs.
    bool Offer(const engine::Ref<ItemsHolderBase>& target, TransferableItemType type, int amount,
               std::function<int()> missing) {
        for (const engine::Ref<StorageShelf>& source : hotel->AllInChildren<StorageShelf>()) {
            if (source->ItemType() != type || !source->InteractionHandler()) continue;
            errand = Errand{target, type, amount, std::move(missing), source};
            return true;
        }
        return false;
    }

    /// The fire zone's pile joins the piles worth a walk once it is bought.
    void FindFireZone() {
        const auto* fireZone = dynamic_cast<const RestingRoomController*>(hotel->Firezone());
        if (!fireZone || !fireZone->Upgrader() || !fireZone->Upgrader()->IsUnlocked()) return;
        const engine::Ref<StackOfMoney> firePile = fireZone->GetObject().InChildren<StackOfMoney>();
        if (firePile && firePile->AllMoneyValue() > PileValue()) pile = firePile;
    }

    bool GuestWaits() const {
        if (!reception || !reception->IsCustomerAtReception()) return false;
        const engine::Ref<IRooms> rooms = hotel->Rooms();
        return rooms && rooms->GetFreeApartment();
    }
    float PileValue() const { return pile ? pile->AllMoneyValue() : 0; }
    /// The hotel stands at its top level and nothing on show is left to buy.
    bool Finished() const {
        const engine::Ref<GameSession> session = ServiceLocator<GameSession>::Get();
        if (!hotel || !hotel->WasInitialized() || anyPad || !session || !session->IsInitialized()) return false;
        const GameData& data = session->Data();
        return data.currentRemoteData &&
               data.HotelLevel() >= static_cast<int>(data.currentRemoteData->hotelStarsInfo.size());
    }
};

/// Finds the guests and workers who are stuck: on their way somewhere, neither arrived nor halted to wait nor held up
/// by someone standing where they are bound, and yet within a few steps of one spot for half a minute of game time.
/// Beds, seats and posts halt their agents or let them arrive, and a queue holds each one behind the one ahead, so
/// none of those counts.
class StuckWatch {
public:
    /// Looks at every agent once; returns those found stuck now for the first time, with where they stand and where
    /// they are bound.
    std::vector<std::string> Look(const Hotel& hotel) {
        std::vector<std::string> found;
        const double now = engine::Time::Now();
        std::erase_if(watched, [](const auto& entry) { return !entry.second.agent; });
        const std::vector<engine::Ref<engine::NavAgent>> agents = engine::Scenes::FindAll<engine::NavAgent>();
        for (const engine::Ref<engine::NavAgent>& agent : agents) {
            if (IsPlayer(hotel, *agent)) continue;
            Watched& watch = watched[agent.Get()];
            const engine::Vec3 at = agent->GetObject().Position();
            const bool onTheWay = agent->IsEnabled() && !agent->IsPending() && !agent->IsStopped() &&
                                  !agent->HasArrived() && !IsHeldUp(*agent, agents);
            if (!watch.agent || !onTheWay || glm::distance(at, watch.anchor) > kStuckMetres) {
                watch = Watched{agent, at, now};
                continue;
            }
            if (now - watch.since < kStuckSeconds || watch.reported) continue;
            watch.reported = true;
            const engine::Vec3 to = agent->Destination();
            found.push_back(fmt::format("{} at [{:.1f}, {:.1f}] on the way to [{:.1f}, {:.1f}]",
                                        agent->GetObject().Path(), at.x, at.z, to.x, to.z));
        }
        return found;
    }

private:
    struct Watched {
        engine::Ref<engine::NavAgent> agent;
        engine::Vec3 anchor{0};
        double since = 0;
        bool reported = false;
    };
    /// Someone else stands where the agent is bound, as the one ahead in a queue does: it waits in line.
    static bool IsHeldUp(const engine::NavAgent& agent, const std::vector<engine::Ref<engine::NavAgent>>& agents) {
        return std::ranges::any_of(agents, [&](const engine::Ref<engine::NavAgent>& other) {
            return other.Get() != &agent && glm::distance(other->GetObject().Position(), agent.Destination()) < kInLine;
        });
    }
    static bool IsPlayer(const Hotel& hotel, const engine::NavAgent& agent) {
        const engine::Ref<engine::Object> player = hotel.PlayerObject();
        return player && &agent.GetObject() == player.Get();
    }

    std::map<const engine::NavAgent*, Watched> watched;
};

class GameAutoplayer : public Autoplayer {
public:
    Result Play(Playtest& game, float seconds, bool videos) override {
        Result result;
        // Real time: the exit dialog stops game time until it is answered.
        const double end = engine::Time::RealNow() + seconds;
        while (engine::Time::RealNow() < end && !game.HasEnded()) {
            const Look look = Look::Take([&](const engine::Object& object) { return IsUnreachable(object); });
            if (look.hotel) std::ranges::move(stuckWatch.Look(*look.hotel), std::back_inserter(result.stuck));
            if (game.FindFirst(kExitCancel)) {
                game.Tap(kExitCancel);
            } else if (const std::string_view card = OpenPlatformCard(game); !card.empty()) {
                game.Tap(card);
            } else if (!look.hotel || TouchesHeld()) {
                game.Wait(kIdleSeconds);
            } else if (const engine::Ref<PopupBase> popup = OpenPopup()) {
                if (!Answer(game, *popup, videos)) StepOff(game, look, *popup);
            } else if (look.Finished() && NothingLeftOnTheStands(*look.hotel)) {
                const engine::Ref<Elevator> elevator = NextHotelElevator(*look.hotel);
                if (!elevator) {
                    result.finished = true;
                    break;
                }
                MoveOn(game, *elevator);
            } else if (look.GuestWaits()) {
                Serve(game, look, result);
            } else if (look.pad && Dollars() >= look.padPrice) {
                // paying takes a moment, and a bought room earns sooner than a cleaned one
                if (Buy(game, look)) ++result.purchases;
            } else if (const engine::Ref<StendZone> stand = look.pad ? nullptr : StandDue(*look.hotel)) {
                // with every pad bought, spare money goes on looks
                result.purchases += Decorate(game, *stand);
            } else if (look.dirt) {
                Clean(game, look.dirt);
            } else if (look.waitingVenue) {
                ServeVenue(game, *look.waitingVenue, result);
            } else if (look.errand) {
                Fetch(game, look);
            } else if (look.PileValue() >= kPileWorthWalking ||
                       (look.pad && Dollars() + look.PileValue() >= look.padPrice && look.PileValue() > 0)) {
                Walk(game, look.pile->GetObject());
            } else {
                game.Wait(kIdleSeconds);
            }
        }
        return result;
    }

private:
    /// A camera tour of the tutorial or of a new unlock holds the touches for a moment: a walk now would go nowhere.
    static bool TouchesHeld() {
        const engine::Ref<UIController> ui = UIController::Instance();
        engine::Object* layer = ui ? ui->InputManager() : nullptr;
        const engine::Ref<Input2DListener> joystick = layer ? layer->Get<Input2DListener>() : nullptr;
        return joystick && joystick->AreTouchesBlocked();
    }

    /// The bought elevator of a finished hotel, when the hotel it opens is open.
    static engine::Ref<Elevator> NextHotelElevator(const Hotel& hotel) {
        const engine::Ref<GameSession> session = ServiceLocator<GameSession>::Get();
        for (const engine::Ref<Elevator>& elevator : hotel.AllInChildren<Elevator>()) {
            if (elevator->CallZone() && session && session->Data().IsHotelUnlocked(elevator->HotelToUnlock()))
                return elevator;
        }
        return nullptr;
    }

    /// Stands in the elevator's call zone until the map opens, and picks the next hotel's card on it.
    void MoveOn(Playtest& game, Elevator& elevator) {
        const std::string next(engine::EnumName(elevator.HotelToUnlock()));
        const std::string card = fmt::format(kMapCard, next);
        if (!Walk(game, elevator.CallZone()->GetObject()) || !game.RunUntil([&] { return game.FindFirst(card); }) ||
            !game.Tap(card)) {
            game.Wait(kIdleSeconds);
            return;
        }
        (void)game.RunUntil(
            [&] {
                const engine::Ref<HotelsController> travel = ServiceLocator<HotelsController>::Get();
                const GameSession* session = travel ? travel->ActiveSession() : nullptr;
                return session && !travel->IsLoading() && session->GetObject().SceneName() == next;
            },
            kTravelSeconds);
        // the next hotel's stands and pads may bear the same paths as this one's
        standVisits.clear();
        unreachable.clear();
    }

    /// Walks to the target; one that cannot be reached is left alone for a while.
    bool Walk(Playtest& game, const engine::Object& target) {
        const std::string path = target.Path();
        if (game.Walk(path)) return true;
        // Pressed into a corner, the player may not get round it on the way: a push towards the camera frees it.
        game.Drag(kUnstickFrom, kUnstickTo, kUnstickSeconds);
        unreachable[path] = engine::Time::Now() + kUnreachableSeconds;
        return false;
    }
    bool IsUnreachable(const engine::Object& object) const {
        const auto found = unreachable.find(object.Path());
        return found != unreachable.end() && engine::Time::Now() < found->second;
    }

    /// Stands at the desks until the waiting guest has been sent to a room.
    void Serve(Playtest& game, const Look& look, Result& result) {
        const engine::Ref<ReceptionZone> zone = look.reception->GetObject().InChildren<ReceptionZone>();
        if (!zone || !Walk(game, zone->GetObject())) {
            game.Wait(kIdleSeconds);
            return;
        }
        const double start = engine::Time::Now();
        (void)game.RunUntil([&] { return !Look::Take().GuestWaits(); }, kServeSeconds);
        result.longestWait = std::max(result.longestWait, static_cast<float>(engine::Time::Now() - start));
    }

    /// The close button of a page, rate prompt or ad that the platform shows over the game; empty when none is
    /// open. A video is left to play.
    static std::string_view OpenPlatformCard(const Playtest& game) {
        for (const std::string_view close : kPlatformCardCloses)
            if (game.FindFirst(close)) return close;
        return {};
    }
    /// The popup on top, if any is open.
    static engine::Ref<PopupBase> OpenPopup() {
        const engine::Ref<UIController> ui = UIController::Instance();
        if (!ui) return nullptr;
        const auto& open = ui->Popups().ActivePopups();
        return open.empty() ? nullptr : open.back();
    }

    /// Takes the popup's plain answer, or its video when videos are watched: a design's first card, "No thanks",
    /// the close button, whichever the popup shows first.
    /// False when the popup has no button to answer it with.
    static bool Answer(Playtest& game, PopupBase& popup, bool videos) {
        const std::string path = popup.GetObject().Path();
        std::vector<std::string> answers = {"Ok", "NoThanks", "Close"};
        if (videos) answers.insert(answers.begin(), "Watch");
        for (const std::string& answer : answers) {
            if (!game.FindFirst(path + "/" + answer)) continue;
            (void)game.Tap(path + "/" + answer);
            game.Wait(kIdleSeconds);
            return true;
        }
        return false;
    }

    /// A popup without buttons, such as a gate's bubble, closes when the player steps off what opened it; one whose
    /// buttons are still on their way in is given a moment.
    void StepOff(Playtest& game, const Look& look, PopupBase& popup) {
        const engine::Ref<PopupBase> shown(popup);
        game.Wait(kIdleSeconds);
        if (!shown || !shown->GetObject().IsActive() || Answer(game, *shown, false)) return;
        const engine::Ref<ReceptionZone> zone =
            look.reception ? look.reception->GetObject().InChildren<ReceptionZone>() : nullptr;
        if (zone) (void)Walk(game, zone->GetObject());
    }

    /// Stands in the dirt spot until it is clean.
    void Clean(Playtest& game, const engine::Ref<CleaningZone>& spot) {
        if (!Walk(game, spot->GetObject())) {
            game.Wait(kIdleSeconds);
            return;
        }
        (void)game.RunUntil([&] { return !spot || spot->CurrentState() != FurnitureState::Dirty; }, kCleanSeconds);
    }

    /// Stands in a venue's serve zone until its waiting client has been served.
    void ServeVenue(Playtest& game, SimpleQueueRoomController& venue, Result& result) {
        const engine::Ref<SimpleQueueRoomController> served = venue;
        if (!venue.ServeZone() || !Walk(game, venue.ServeZone()->GetObject())) {
            game.Wait(kIdleSeconds);
            return;
        }
        const double start = engine::Time::Now();
        (void)game.RunUntil([&] { return !served || !served->IsClientWaiting(); }, kServeSeconds);
        result.longestWait = std::max(result.longestWait, static_cast<float>(engine::Time::Now() - start));
    }

    /// Fetches what the errand's place needs from its shelf and brings it there. What the player still holds of
    /// another kind goes into a bin first, or the shelf's items would not fit.
    void Fetch(Playtest& game, const Look& look) {
        const Errand& errand = *look.errand;
        const engine::Ref<CharacterCarryHandler> carry =
            look.hotel->PlayerObject() ? look.hotel->PlayerObject()->InChildren<CharacterCarryHandler>() : nullptr;
        const engine::Ref<CharacterItemsHolder> stack = carry ? carry->Holder() : nullptr;
        if (!stack) {
            game.Wait(kIdleSeconds);
            return;
        }
        if (stack->CurrentBoxesCount() > CountOf(*stack, errand.type)) ThrowAway(game, *look.hotel, stack);
        const int wanted = std::min(errand.amount, stack->MaxItemsCount());
        if (CountOf(*stack, errand.type) < wanted) {
            if (!Walk(game, errand.shelf->InteractionHandler()->GetObject())) {
                game.Wait(kIdleSeconds);
                return;
            }
            (void)game.RunUntil([&] { return !stack || CountOf(*stack, errand.type) >= wanted; }, kRestockSeconds);
        }
        const engine::Ref<ItemsHolderBase> target = errand.target;
        if (!target || !target->InteractionHandler() || !Walk(game, target->InteractionHandler()->GetObject())) return;
        (void)game.RunUntil(
            [&] { return !target || !stack || errand.missing() <= 0 || CountOf(*stack, errand.type) == 0; },
            kRestockSeconds);
    }

    /// Empties the player's hands into the first bin on show that has a place to throw from.
    void ThrowAway(Playtest& game, const Hotel& hotel, const engine::Ref<CharacterItemsHolder>& stack) {
        for (const engine::Ref<TrashBin>& bin : hotel.AllInChildren<TrashBin>()) {
            if (!bin->InteractionHandler() || !IsShown(bin->GetObject())) continue;
            if (!Walk(game, bin->InteractionHandler()->GetObject())) continue;
            (void)game.RunUntil([&] { return !stack || stack->CurrentBoxesCount() == 0; }, kRestockSeconds);
            return;
        }
    }

    /// Stands on the pad until it has taken the price, or the money runs out; true when it was paid in full. A pad
    /// that takes nothing while the money lasts is left alone for a while, as one that could not be reached.
    bool Buy(Playtest& game, const Look& look) {
        const engine::Ref<UnlockZone> pad = look.pad;
        const std::string path = pad->GetObject().Path();
        bool unlocked = false;
        StepOff(game, look, pad->GetObject());
        if (!pad) return false;
        pad->OnUnlock.Add(&listener, [&](const std::string&) { unlocked = true; });
        if (Walk(game, pad->GetObject())) {
            (void)game.RunUntil([&] { return unlocked || !pad || Dollars() < 1; }, kPadSeconds);
            game.RunFrames(2);
            if (!unlocked && Dollars() >= look.padPrice) unreachable[path] = engine::Time::Now() + kUnreachableSeconds;
        }
        if (pad) pad->OnUnlock.RemoveAll(&listener);
        return unlocked;
    }

    /// A pad takes the player only as they step onto it: one who still stands there after the last level walks to
    /// the desks first.
    void StepOff(Playtest& game, const Look& look, const engine::Object& pad) {
        const engine::Ref<engine::Object> player = look.hotel->PlayerObject();
        const engine::Ref<ReceptionZone> desks =
            look.reception ? look.reception->GetObject().InChildren<ReceptionZone>() : nullptr;
        if (!player || !desks || glm::distance(player->Position(), pad.Position()) > kStepOffDistance) return;
        (void)Walk(game, desks->GetObject());
    }

    StuckWatch stuckWatch;
    /// With nothing left on the pads, a customisation stand not visited for a while.
    engine::Ref<StendZone> StandDue(const Hotel& hotel) const {
        for (const engine::Ref<StendZone>& stand : hotel.AllInChildren<StendZone>()) {
            const auto visited = standVisits.find(stand->GetObject().Path());
            if (visited == standVisits.end() || engine::Time::Now() - visited->second.when >= kStandRevisitSeconds) {
                return stand;
            }
        }
        return nullptr;
    }

    /// Every stand was visited and had nothing left that the player could pay for.
    bool NothingLeftOnTheStands(const Hotel& hotel) const {
        const std::vector<engine::Ref<StendZone>> stands = hotel.AllInChildren<StendZone>();
        return std::ranges::all_of(stands, [&](const engine::Ref<StendZone>& stand) {
            const auto visit = standVisits.find(stand->GetObject().Path());
            return visit != standVisits.end() && visit->second.bought == 0;
        });
    }

    /// Stands on the stand until its popup is up, buys on its first page every card it can pay for, closes it and
    /// steps off; the number of cards bought.
    int Decorate(Playtest& game, const StendZone& stand) {
        StandVisit& visit = standVisits[stand.GetObject().Path()];
        visit = {.when = engine::Time::Now(), .bought = -1};
        if (!Walk(game, stand.GetObject())) return 0;
        if (!game.RunUntil([] { return OpenCustomizePopup() != nullptr; }, kPopupSeconds)) return 0;
        game.Wait(kPopupSeconds);  // it slides in
        int bought = 0;
        if (const engine::Ref<PopupBase> popup = OpenCustomizePopup()) {
            for (const Playtest::Found& card : game.Find(popup->GetObject().Path() + "/Buy")) {
                const float before = Dollars();
                if (!game.Tap(card.path)) continue;
                game.Wait(kIdleSeconds);
                bought += Dollars() < before;
            }
            // the popup's dim holds the finger that would steer the player off the stand
            if (game.FindFirst(popup->GetObject().Path() + "/Close"))
                (void)game.Tap(popup->GetObject().Path() + "/Close");
            game.Wait(kIdleSeconds);
        }
        const engine::Ref<Reception> reception = engine::Scenes::Find<Hotel>()->GetReception();
        const engine::Ref<ReceptionZone> zone =
            reception ? reception->GetObject().InChildren<ReceptionZone>() : nullptr;
        if (zone) (void)Walk(game, zone->GetObject());
        visit.bought = bought;
        return bought;
    }
    static engine::Ref<PopupBase> OpenCustomizePopup() {
        const engine::Ref<PopupBase> popup = OpenPopup();
        const bool customizes = popup && (popup->Get<CustomizeHotelPopup>() || popup->Get<CustomizeRoomPopup>());
        return customizes ? popup : nullptr;
    }

    /// Owns the autoplayer's handlers on the game's events.
    engine::Tracked listener;
    /// Until when each target that could not be reached is left alone, by path.
    std::map<std::string, double> unreachable;
    /// When each customisation stand was last visited, by path, and what was bought there; -1 when its popup did not
    /// open.
    struct StandVisit {
        double when = 0;
        int bought = -1;
    };
    std::map<std::string, StandVisit> standVisits;
};

}  // namespace

std::unique_ptr<Autoplayer> Autoplayer::MakeDefault() { return std::make_unique<GameAutoplayer>(); }

}  // namespace playtest
