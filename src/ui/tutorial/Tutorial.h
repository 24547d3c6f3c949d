#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/storage/PrefsScalar.h"
#include "engine/Engine.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/tween/Tween.h"
#include "hotel/parts/ITutorial.h"

class Apartment;
class BaseUpgrader;
class CleaningZone;
class GameSession;
class IEvent;
class Reception;
class RoomUpgrader;
class StorageRoom;
class StorageShelf;
class TutorialEventsListener;
class UnlockZone;
struct OnVipCustomerStateChanged;
struct UnlockRoomEvent;
enum class TransferableItemType;
enum class UpgradeEventType;

/// The scripted first play. It leads a new player through the first hotel (first guest, cleaning, first room, second
/// guest, storage, toilet paper, VIP), tours the second hotel when it first stands, and leads through vending, cans,
/// pool and towels there. It never holds the game back: it follows the session's records, points with a floating
/// arrow, takes the camera for short tours with touches blocked, and moves its one stored step on. Every hotel scene
/// holds one, with its own places; the step is shared by all hotels.
class Tutorial : public engine::Behaviour, public ITutorial {
public:
    NESTED_ENUM(Step, None = 0, FirstCustomer = 1, ServeCustomer = 2, DirtyRoom = 3, ClearRoom = 4, CustomerServe2 = 5,
                StorageUnlock = 6, PaperUse = 7, VipClient = 8, NewHotelShow = 9, VendingUnlock = 10, CansUse = 11,
                PoolUnlock = 12, TowelUse = 13, Complete = 14);

    /// Camera distances of the tours: the straight camera always stands this far back.
    static constexpr float distantOffset = 23;
    static constexpr float closeOffset = 19;
    /// One key for all hotels, whatever its name says.
    static constexpr std::string_view kStepKey = "tutorialStep_Hotel_1";
    static constexpr std::string_view kArrowAddress = "TutorialArrow";
    /// How high the arrow hovers over the floor at its target.
    static constexpr float kArrowHeight = 3;

    void OnDisable() override;

    /// Once a hotel load, after the customisation: applies the resume rules of the stored step and starts listening.
    void Initialize(engine::Ref<IHotelSession> gameSession) override;
    engine::Ref<IHotelPart> AddEventsListener(engine::Ref<IHotelSession> gameSession) override;

    void SetVisibleArrow(bool visible);
    /// Puts the arrow over the point, 3 above the floor.
    void SetArrow(engine::Vec3 position);

    Step CurrentStep() const;
    bool IsFirstCustomer() const override { return Is(Step::FirstCustomer); }
    bool IsServeCustomer() const override { return Is(Step::ServeCustomer); }
    bool IsServeCustomerAgain() const { return Is(Step::CustomerServe2); }
    bool IsDirtyRoom() const { return Is(Step::DirtyRoom); }
    bool IsClearRoom() const { return Is(Step::ClearRoom); }
    bool IsStorageUnlock() const { return Is(Step::StorageUnlock); }
    bool IsPaperUse() const { return Is(Step::PaperUse); }
    bool IsVip() const { return Is(Step::VipClient); }
    bool IsHotelShow() const { return Is(Step::NewHotelShow); }
    bool IsVending() const { return Is(Step::VendingUnlock); }
    bool IsCansUse() const { return Is(Step::CansUse); }
    bool IsPool() const { return Is(Step::PoolUnlock); }
    bool IsTowelsUse() const { return Is(Step::TowelUse); }
    bool IsComplete() const { return Is(Step::Complete); }
    /// The time-limited offers may come once the first room is bought.
    bool UnlockTimeLimitOffer() const { return CurrentStep() > Step::ClearRoom; }

    engine::Ref<RoomUpgrader> FirstUnlockRoom() const { return firstUnlockRoom; }
    engine::Ref<UnlockZone> FirstUnlockStend() const { return firstUnlockStend; }
    engine::Ref<::Reception> Reception() const { return reception; }
    /// Null until the funnel binds itself.
    TutorialEventsListener* EventsListener() const { return eventsListener.Get(); }
    void SetEventsListener(TutorialEventsListener& listener);
    /// A tour or a follow holds the camera, with touches blocked.
    bool IsShowing() const { return isFollowing; }

private:
    // Timings of the steps and tours, in seconds.
    static constexpr float kRoomShowSeconds = 2;
    static constexpr float kPadShowDelay = 1;
    static constexpr float kPadArrowDelay = 0.8f;
    static constexpr float kPadGrowSeconds = 0.4f;
    static constexpr float kPadShowSeconds = 2;
    static constexpr float kReceptionShowDelay = 0.7f;
    static constexpr float kReceptionShowSeconds = 2;
    static constexpr float kVipFollowDelay = 0.5f;
    static constexpr float kVipReleaseDelay = 0.8f;
    static constexpr float kTourFirstStop = 1.8f;
    static constexpr float kTourSecondStop = 1.2f;
    static constexpr float kTourLastStop = 2;
    static constexpr float kShelfGrowSeconds = 0.3f;
    static constexpr float kEntranceStop = 2.6f;

    bool Is(Step step) const { return CurrentStep() == step; }
    void SetStep(Step step);

    // Tutorial.cpp: load and the steps.
    void ApplyResumeRules();
    /// A step that finds its venue bought already opens what that venue needs and moves on.
    void SkipBoughtVenue();
    bool IsVenueBought(UpgradeEventType venue) const;
    engine::Task<> LoadArrow();
    void NextStep();
    void Dispose();
    void Events_Listener(const IEvent& record);
    void OnFirstHotelRecord(const IEvent& record);
    void OnRoomStepRecord(const IEvent& record);
    void OnVipRecord(const IEvent& record);
    /// The storage, vending, cans, pool and towel steps.
    void OnVenueRecord(const IEvent& record);
    void OnVipStateChanged(const OnVipCustomerStateChanged& changed);
    void EndVipStep();
    void ShowCleaningArrows(const Apartment& room);
    void RemoveCleaningArrow(const CleaningZone& cleared);
    void ShowFirstRoomPad();
    void ShowReception();
    bool IsFirstUnlockRoom(const UnlockRoomEvent& unlock) const;
    /// Raised, recorded and rentable: the first room as the tours leave it.
    void UnlockFirstRoom(bool isImmediate);
    void OpenStorage();
    void ShowArrowOver(const engine::Object& target);
    engine::Ref<StorageShelf> FirstShelf(TransferableItemType type) const;
    engine::Object* PayZone() const;

    // TutorialTours.cpp: the cameras and the tours.
    void Follow(engine::Object& target, bool useDefaultCamera, float zOffset);
    void CopyFromMainCamera();
    void ToMainCamera();
    void BlockTouches(bool blocked);
    void HoldPopups(bool held);
    void Hotel_OnInitialized();
    void StorageTour(const BaseUpgrader& unlocked, TransferableItemType shelfType);
    void PoolTour(const BaseUpgrader& unlocked);
    void HideTowelShelf();
    void GrowShelf(engine::Object& shelf, bool isImmediate);
    void NewHotelTour();
    /// Real time; dies with the tutorial.
    engine::Tween After(float seconds, std::function<void()> action);

    engine::Ref<engine::VirtualCamera> vcamera;
    engine::Ref<engine::VirtualCamera> straightCamera;
    engine::Ref<engine::Object> hotelEntrancePoint;
    engine::Ref<RoomUpgrader> firstUnlockRoom;
    engine::Ref<UnlockZone> firstUnlockStend;
    engine::Ref<StorageRoom> storage;
    engine::Ref<engine::Object> firstRoom;
    engine::Ref<engine::Object> receptionStartPoint;
    engine::Ref<::Reception> reception;

    std::optional<Core::Storage::Prefs::PrefsInt> currentStep;
    engine::Ref<engine::Object> arrow;
    engine::Ref<GameSession> session;
    int totalSteps = 0;
    std::vector<engine::Ref<CleaningZone>> cleaningZones;
    std::vector<engine::Ref<engine::Object>> arrows;
    bool isDisposed = false;
    engine::Ref<TutorialEventsListener> eventsListener;

    bool isListening = false;
    bool isFollowing = false;
    bool arePopupsHeld = false;

    DESIGNER_FIELDS(vcamera, straightCamera, hotelEntrancePoint, firstUnlockRoom, firstUnlockStend, storage, firstRoom,
                    receptionStartPoint, reception)
};
