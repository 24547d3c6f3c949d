#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/storage/PrefsString.h"
#include "engine/Engine.h"
#include "hotel/parts/IHotelPart.h"

class GameSession;
class IEvent;
class Touch2DEvent;
class Tutorial;

/// The funnel of the first minutes of play: it reports each state the player reaches to the publisher's tutorial
/// tracking, once for most states, and remembers what it sent for the life of the install. The hotel adds it to
/// the tutorial's object at each load.
class TutorialEventsListener : public engine::Behaviour, public IHotelPart {
public:
    NESTED_ENUM(TutorialStates, None = 0, game_load = 1, player_move = 2, reception_approach = 3,
                reception_money_collect = 4, one_arrow_clear = 5, arrows_clear = 6, first_room_build = 7,
                cleaner_hire = 8, toilet_build = 9, toilet_paper_collect = 10, toilet_paper_fill = 11,
                room_upgrade = 12, receptionist_hire = 13, parking_build = 14, supplier_hire = 15,
                new_hotel_unlock = 16, restaurant_build = 17, restaurant_first_order_complete = 18);

    static constexpr std::string_view kSentKey = "sent_tutorial_states";
    static constexpr std::string_view kTutorialName = "first";

    void OnFrame() override;

    void Initialize(engine::Ref<IHotelSession> session) override;
    void Initialize(GameSession& gameSession, Tutorial& boundTutorial);
    void Deinitialize() override;

    /// After each cleared dirt spot of the first room, with the arrows left over the room's spots.
    void TrackTutorialArrows(int amountLeft);
    void TrackNewHotel();

    /// The names sent, in order, repeats included.
    const std::vector<std::string>& SentStates() const { return sentStates; }

private:
    static constexpr int kOneArrowCleared = 2;

    void TrackState(TutorialStates state);
    bool WasSent(TutorialStates state) const;
    void ReadSentStates();
    void StoreSentStates();
    /// The first of the record's states that was not sent yet.
    std::optional<TutorialStates> StateOf(const IEvent& record) const;
    void Events_Listener(const IEvent& record);
    void Joystick_OnTouchDown(Touch2DEvent touch);
    void Unsubscribe();
    int StopCount() const;

    engine::Ref<GameSession> session;
    engine::Ref<Tutorial> tutorial;
    std::optional<Core::Storage::Prefs::PrefsString> savedSentStates;
    std::vector<std::string> sentStates;
    bool wasInitialized = false;
    bool isListening = false;
    bool isWaitingForTouch = false;

    DESIGNER_FIELDS()
};
