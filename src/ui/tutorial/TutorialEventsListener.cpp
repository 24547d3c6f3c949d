/*
 * Turns session records, the first touch and a per-frame look at the reception into named funnel
 * states. Most paths ask WasSent first, and all end in TrackState, which reports the name, appends
 * it to sentStates and stores the whole list. Initialize must read the stored list before anything
 * is tracked, since that list decides what counts as sent and whether the bus is listened to at
 * all. Once the list reaches StopCount, the bus subscription is dropped, while the touch and frame
 * paths do not depend on it.
 */
#include "ui/tutorial/TutorialEventsListener.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "characters/input/Input2DListener.h"
#include "characters/items/ItemTransferEvent.h"
#include "characters/items/ItemsHolderBase.h"
#include "characters/money/MoneySourceTarget.h"
#include "core/events/CoreEvents.h"
#include "core/session/GameSession.h"
#include "core/session/SessionEvents.h"
#include "core/ui/UIController.h"
#include "hotel/reception/Reception.h"
#include "hotel/restaurant/RestaurantEvents.h"
#include "progression/upgrades/BaseUpgrader.h"
#include "progression/upgrades/UpgradeEvents.h"
#include "sdk/LumKit.h"
#include "ui/tutorial/Tutorial.h"

namespace {

using State = TutorialEventsListener::TutorialStates;

// Null when there is no UI controller, no input manager or no listener on it, so callers test the
// result each time.
engine::Ref<Input2DListener> Joystick() {
    const engine::Ref<UIController> ui = UIController::Instance();
    return ui && ui->InputManager() ? ui->InputManager()->Get<Input2DListener>() : nullptr;
}

std::string LowerName(UpgradeEventType type) {
    std::string name(engine::EnumName(type));
    // The cast to unsigned char is required: std::tolower is undefined for negative values, which
    // a plain char may hold.
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return name;
}

/// The stored names; a text that is no list of names counts as none, so that it cannot stop a hotel from loading.
std::vector<std::string> ParseNames(const std::string& text) {
    // With exceptions off, a malformed text gives a discarded value, which is not an array and so
    // falls into the next test.
    const nlohmann::ordered_json list = nlohmann::ordered_json::parse(text, nullptr, false);
    if (!list.is_array()) return {};
    std::vector<std::string> names;
    for (const nlohmann::ordered_json& name : list) {
        // One entry of another type drops the whole list: ["game_load", 5] counts as nothing sent.
        if (!name.is_string()) return {};
        names.push_back(name.get<std::string>());
    }
    return names;
}

// Direction matters, and a transfer with either holder missing never matches. The item itself is
// not looked at.
bool Moved(const ItemTransferEvent& moved, ItemsHolderType from, ItemsHolderType to) {
    return moved.fromHolder && moved.toHolder && moved.fromHolder->HolderType() == from &&
           moved.toHolder->HolderType() == to;
}

}  // namespace

// Finds the tutorial on its own object. If that or the game session is missing, nothing is bound
// and OnFrame stays idle.
void TutorialEventsListener::Initialize(engine::Ref<IHotelSession> hotelSession) {
    auto* game = dynamic_cast<GameSession*>(&hotelSession->AsGameSession());
    const engine::Ref<Tutorial> own = Get<Tutorial>();
    if (game && own) Initialize(*game, *own);
}

void TutorialEventsListener::Initialize(GameSession& gameSession, Tutorial& boundTutorial) {
    session = gameSession;
    tutorial = boundTutorial;
    ReadSentStates();
    boundTutorial.SetEventsListener(*this);
    // The tutorial must have been initialised before this: until its step is loaded, CurrentStep
    // gives None and this branch is passed over.
    if (boundTutorial.IsFirstCustomer()) {
        TrackState(State::game_load);
        if (const engine::Ref<Input2DListener> joystick = Joystick()) {
            joystick->onTouchDown.Add(this, &TutorialEventsListener::Joystick_OnTouchDown);
            isWaitingForTouch = true;
        }
    }
    // Tested after game_load is tracked, so that entry is included. With 18 entries or more the
    // bus is not subscribed to.
    if (std::ssize(sentStates) < StopCount()) {
        session->EventBus().Listener.Add(this, &TutorialEventsListener::Events_Listener);
        isListening = true;
    }
    wasInitialized = true;
}

void TutorialEventsListener::ReadSentStates() {
    savedSentStates.emplace(std::string(kSentKey), std::string());
    sentStates = ParseNames(savedSentStates->Value());
    // Writes an empty array back, which also replaces a stored text that could not be read.
    if (sentStates.empty()) StoreSentStates();
}

void TutorialEventsListener::StoreSentStates() { savedSentStates->SetValue(nlohmann::ordered_json(sentStates).dump()); }

void TutorialEventsListener::Deinitialize() {
    if (isWaitingForTouch) {
        if (const engine::Ref<Input2DListener> joystick = Joystick()) {
            joystick->onTouchDown.Remove(this, &TutorialEventsListener::Joystick_OnTouchDown);
        }
        isWaitingForTouch = false;
    }
    Unsubscribe();
}

// May be called repeatedly, as isListening guards the removal. TrackState can reach it from inside
// Events_Listener, so the listener may be removed while the bus is delivering a record.
void TutorialEventsListener::Unsubscribe() {
    if (isListening && session) session->EventBus().Listener.Remove(this, &TutorialEventsListener::Events_Listener);
    isListening = false;
}

int TutorialEventsListener::StopCount() const {
    // None is not a state to report, so 19 members give 18.
    return static_cast<int>(engine::EnumMembers<TutorialStates>().size()) - 1;
}

// Does not check for repeats itself; callers that want a state sent once ask WasSent first.
void TutorialEventsListener::TrackState(TutorialStates state) {
    const std::string name(engine::EnumName(state));
    LumKit::trackTutorialStep(kTutorialName, name);
    sentStates.push_back(name);
    StoreSentStates();
    if (std::ssize(sentStates) == StopCount()) Unsubscribe();
}

bool TutorialEventsListener::WasSent(TutorialStates state) const {
    // States are matched by enum member name, so renaming a member makes it count as unsent on
    // installs that stored the old name.
    return std::ranges::find(sentStates, engine::EnumName(state)) != sentStates.end();
}

// Counting down from three arrows, 2 left sends one_arrow_clear, 1 left sends nothing and 0 left
// sends arrows_clear.
void TutorialEventsListener::TrackTutorialArrows(int amountLeft) {
    if (amountLeft == 0) {
        TrackState(State::arrows_clear);
    } else if (amountLeft == kOneArrowCleared) {
        TrackState(State::one_arrow_clear);
    }
}

void TutorialEventsListener::TrackNewHotel() {
    if (!WasSent(State::new_hotel_unlock)) TrackState(State::new_hotel_unlock);
}

void TutorialEventsListener::OnFrame() {
    // Before initialisation sentStates is still empty, so without the first test an already
    // reported state could be sent again.
    if (!wasInitialized || WasSent(State::reception_approach) || !tutorial) return;
    const engine::Ref<::Reception> desk = tutorial->Reception();
    if (desk && desk->HasConcierges()) TrackState(State::reception_approach);
}

void TutorialEventsListener::Joystick_OnTouchDown(Touch2DEvent /*touch*/) {
    if (const engine::Ref<Input2DListener> joystick = Joystick()) {
        // Removed on the first touch, so player_move is sent at most once per initialisation.
        joystick->onTouchDown.Remove(this, &TutorialEventsListener::Joystick_OnTouchDown);
    }
    isWaitingForTouch = false;
    TrackState(State::player_move);
}

void TutorialEventsListener::Events_Listener(const IEvent& record) {
    if (const std::optional<TutorialStates> state = StateOf(record)) TrackState(*state);
}

// Gives at most one state per record, and the order of the tests decides which. A Room record at
// level 2 gives first_room_build if that is still unsent; room_upgrade then waits for a later
// record that qualifies.
std::optional<TutorialEventsListener::TutorialStates> TutorialEventsListener::StateOf(const IEvent& record) const {
    std::vector<std::pair<bool, State>> tests;
    if (const auto* money = record.As<CurrencyChangeEvent>()) {
        tests = {{money->place == PlaceLabel(MoneySourceTarget::Reception), State::reception_money_collect}};
    } else if (const auto* unlock = record.As<UnlockRoomEvent>(); unlock && unlock->upgrader) {
        const UpgradeEventType type = unlock->upgrader->UpgradeEventType();
        const bool room = type == UpgradeEventType::Room;
        tests = {{room, State::first_room_build},
                 {type == UpgradeEventType::Toilet, State::toilet_build},
                 {(room || type == UpgradeEventType::RoomRw) && unlock->upgrader->Level() >= 2, State::room_upgrade},
                 {type == UpgradeEventType::Parking, State::parking_build},
                 {type == UpgradeEventType::Restaurant, State::restaurant_build}};
    } else if (const auto* upgrade = record.As<AnalyticsItemUpgrade>()) {
        // The record carries its type as lower-case text, so the enum name is lowered before
        // comparing: Cleaner becomes "cleaner".
        tests = {{upgrade->type == LowerName(UpgradeEventType::Cleaner), State::cleaner_hire},
                 {upgrade->type == LowerName(UpgradeEventType::Reception), State::receptionist_hire},
                 {upgrade->type == LowerName(UpgradeEventType::Supplier), State::supplier_hire}};
    } else if (const auto* moved = record.As<ItemTransferEvent>()) {
        tests = {{Moved(*moved, ItemsHolderType::Shelf, ItemsHolderType::Player), State::toilet_paper_collect},
                 {Moved(*moved, ItemsHolderType::Player, ItemsHolderType::ToiletCabin), State::toilet_paper_fill}};
    } else if (const auto* order = record.As<RestaurantOrderStateEvent>()) {
        tests = {{!order->isActive, State::restaurant_first_order_complete}};
    }
    for (const auto& [holds, state] : tests) {
        if (holds && !WasSent(state)) return state;
    }
    return std::nullopt;
}
