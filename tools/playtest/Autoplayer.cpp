#include "playtest/Autoplayer.h"

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>

#include "characters/items/CharacterCarryHandler.h"
#include "characters/items/CharacterItemsHolder.h"
#include "characters/items/ItemsHoldersInteractionHandler.h"
#include "characters/items/TargetAmountHolder.h"
#include "characters/money/StackOfMoney.h"
#include "core/data/GameData.h"
#include "core/money/Cost.h"
#include "core/services/ServiceLocator.h"
#include "core/session/GameSession.h"
#include "core/ui/PopupBase.h"
#include "core/ui/PopupManager.h"
#include "core/ui/UIController.h"
#include "engine/Engine.h"
#include "hotel/Hotel.h"
#include "hotel/cabins/BaseCabin.h"
#include "hotel/parts/IRooms.h"
#include "hotel/reception/Reception.h"
#include "hotel/reception/ReceptionZone.h"
#include "hotel/rooms/CleaningZone.h"
#include "hotel/storage/StorageShelf.h"
#include "hotel/supply/Supplier.h"
#include "hotel/venues/SimpleQueueRoomController.h"
#include "hotel/zones/SimpleInteractiveZone.h"
#include "playtest/Playtest.h"
#include "progression/unlock/UnlockZone.h"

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
/// The pause when there is nothing to do.
constexpr float kIdleSeconds = 1;
/// How long a dirt spot or pad that could not be reached is left alone.
constexpr double kUnreachableSeconds = 30;
/// The money the player holds.
float Dollars() {
    const engine::Ref<GameSession> session = ServiceLocator<GameSession>::Get();
    if (!session || !session->IsInitialized()) return 0;
    return session->Data().wallet->GetValue(Currency::Dollar);
}

bool IsShown(const engine::Object& object) {
    return object.IsActive() && object.WorldScale().x > 0.01f && object.Position().y > -1;
}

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
    /// A cabin out of stock that no supplier looks after, and the shelf of what it needs.
    engine::Ref<BaseCabin> emptyCabin;
    engine::Ref<StorageShelf> shelf;
    /// The cheapest pad on show with a dollar price, and that price.
    engine::Ref<UnlockZone> pad;
    float padPrice = std::numeric_limits<float>::infinity();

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
            const engine::Ref<StackOfMoney> venuePile = venue->GetObject().InChildren<StackOfMoney>();
            if (venuePile && venuePile->AllMoneyValue() > look.PileValue()) look.pile = venuePile;
        }
        look.FindRestock();
        for (const engine::Ref<UnlockZone>& pad : look.hotel->AllInChildren<UnlockZone>()) {
            const Cost* cost = pad->BoundCost();
            if (!cost || cost->Price.empty() || cost->IsAd() || !IsShown(pad->GetObject())) continue;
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

    void FindRestock() {
        if (hotel->InChildren<Supplier>()) return;
        for (const engine::Ref<BaseCabin>& cabin : hotel->AllInChildren<BaseCabin>()) {
            if (cabin->CurrentState() != BaseCabin::State::OutOfResource || !cabin->ResourceHolder()) continue;
            const TransferableItemType type = cabin->ResourceHolder()->ItemType();
            for (const engine::Ref<StorageShelf>& source : hotel->AllInChildren<StorageShelf>()) {
                if (source->ItemType() != type || !source->InteractionHandler()) continue;
                emptyCabin = cabin;
                shelf = source;
                return;
            }
        }
    }

    bool GuestWaits() const {
        if (!reception || !reception->IsCustomerAtReception()) return false;
        const engine::Ref<IRooms> rooms = hotel->Rooms();
        return rooms && rooms->GetFreeApartment();
    }
    float PileValue() const { return pile ? pile->AllMoneyValue() : 0; }
};

class GameAutoplayer : public Autoplayer {
public:
    Result Play(Playtest& game, float seconds, bool videos) override {
        Result result;
        // Real time: the exit dialog stops game time until it is answered.
        const double end = engine::Time::RealNow() + seconds;
        while (engine::Time::RealNow() < end && !game.HasEnded()) {
            const Look look = Look::Take([&](const engine::Object& object) { return IsUnreachable(object); });
            if (game.FindFirst(kExitCancel)) {
                game.Tap(kExitCancel);
            } else if (const std::string_view card = OpenPlatformCard(game); !card.empty()) {
                game.Tap(card);
            } else if (!look.hotel) {
                game.Wait(kIdleSeconds);
            } else if (const engine::Ref<PopupBase> popup = OpenPopup()) {
                Answer(game, *popup, videos);
            } else if (look.GuestWaits()) {
                Serve(game, look, result);
            } else if (look.pad && Dollars() >= look.padPrice) {
                // paying takes a moment, and a bought room earns sooner than a cleaned one
                if (Buy(game, look)) ++result.purchases;
            } else if (look.dirt) {
                Clean(game, look.dirt);
            } else if (look.waitingVenue) {
                ServeVenue(game, *look.waitingVenue, result);
            } else if (look.emptyCabin) {
                Restock(game, look);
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
    /// Walks to the target; one that cannot be reached is left alone for a while.
    bool Walk(Playtest& game, const engine::Object& target) {
        const std::string path = target.Path();
        if (game.Walk(path)) return true;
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
    static void Answer(Playtest& game, PopupBase& popup, bool videos) {
        const std::string path = popup.GetObject().Path();
        std::vector<std::string> answers = {"Ok", "NoThanks", "Close"};
        if (videos) answers.insert(answers.begin(), "Watch");
        for (const std::string& answer : answers) {
            if (!game.FindFirst(path + "/" + answer)) continue;
            (void)game.Tap(path + "/" + answer);
            game.Wait(kIdleSeconds);
            return;
        }
        // its buttons are still on their way in
        game.Wait(kIdleSeconds);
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

    /// Fetches an item from the shelf and brings it to the cabin that ran out.
    void Restock(Playtest& game, const Look& look) {
        const engine::Ref<CharacterCarryHandler> carry =
            look.hotel->PlayerObject() ? look.hotel->PlayerObject()->InChildren<CharacterCarryHandler>() : nullptr;
        const engine::Ref<CharacterItemsHolder> stack = carry ? carry->Holder() : nullptr;
        if (!stack || !Walk(game, look.shelf->InteractionHandler()->GetObject())) {
            game.Wait(kIdleSeconds);
            return;
        }
        (void)game.RunUntil([&] { return stack && stack->CurrentBoxesCount() > 0; }, kRestockSeconds);
        const engine::Ref<BaseCabin> cabin = look.emptyCabin;
        if (!cabin || !Walk(game, cabin->ResourceHolder()->InteractionHandler()->GetObject())) return;
        (void)game.RunUntil([&] { return !cabin || cabin->CurrentState() != BaseCabin::State::OutOfResource; },
                            kRestockSeconds);
    }

    /// Stands on the pad until it has taken the price, or the money runs out; true when it was paid in full.
    bool Buy(Playtest& game, const Look& look) {
        const engine::Ref<UnlockZone> pad = look.pad;
        bool unlocked = false;
        pad->OnUnlock.Add(&listener, [&](const std::string&) { unlocked = true; });
        if (Walk(game, pad->GetObject())) {
            (void)game.RunUntil([&] { return unlocked || !pad || Dollars() < 1; }, kPadSeconds);
            game.RunFrames(2);
        }
        if (pad) pad->OnUnlock.RemoveAll(&listener);
        return unlocked;
    }

    /// Owns the autoplayer's handlers on the game's events.
    engine::Tracked listener;
    /// Until when each target that could not be reached is left alone, by path.
    std::map<std::string, double> unreachable;
};

}  // namespace

std::unique_ptr<Autoplayer> Autoplayer::MakeDefault() { return std::make_unique<GameAutoplayer>(); }

}  // namespace playtest
