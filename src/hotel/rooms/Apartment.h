#pragma once

#include <string>
#include <vector>

#include "core/reactive/State.h"
#include "hotel/parts/IApartment.h"
#include "hotel/rooms/ApartmentState.h"
#include "hotel/rooms/Room.h"

class CleaningZone;
class IEvent;
class ProgressSession;

/// A guest room. The reception reserves it for a guest, who sleeps in it and leaves it dirty; its dirt spots then
/// wait for the player or a hired cleaner, and once all are clean it is free again. A dirty room stays dirty across a
/// restart. Its pay pad asks half the listed price of each level.
class Apartment : public Room, public IApartment {
public:
    static constexpr std::string_view kLastStateKey = "LastState_";

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// The costs are halved into copies of the room's own; the saved state returns once the hotel is built.
    void Initialize(const RoomUnlockInfo* roomInfo, std::vector<Cost>& costs,
                    engine::Ref<engine::Camera> worldCamera) override;

    void SetReserved() override { state.SetState(ApartmentState::Reserved); }
    void SetBusy() override { state.SetState(ApartmentState::Busy); }
    void SetCleaning() { state.SetState(ApartmentState::Cleaning); }
    /// Nothing while blocked.
    void SetDitry() override;
    void SetFree();
    /// Dirty or cleaning: every dirt spot turns clean, and the room is freed on a later frame unless its state has
    /// changed meanwhile.
    void ForceSetClean() override;

    /// The dirt spots of the pieces that show now, in furniture order.
    std::vector<engine::Ref<CleaningZone>> GetCleaningZones() const;
    bool IsBlocked() const { return isBlocked; }
    /// While blocked the room does not get dirty, nor do its spots.
    void SetBlocked(bool value);

    ApartmentState CurrentState() const { return state.currentState; }
    bool IsFree() const { return state.currentState == ApartmentState::Free; }
    bool IsDirty() const { return state.currentState == ApartmentState::Dirty; }
    bool IsCleaning() const { return state.currentState == ApartmentState::Cleaning; }
    int Level() const override { return Room::Level(); }
    engine::Vec3 BedPosition() const override;
    engine::Vec3 BedEnterDirection() const override;
    /// 1 for a room left dirty, else 0.
    int LastState() const;
    void SetLastState(int value);

protected:
    bool KeepsPaidPart() const override { return true; }

private:
    static constexpr float kPriceRatio = 0.5f;

    void State_OnChangeState(ApartmentState previous, ApartmentState current);
    void BecomeDirty();
    void Zone_OnStateChanged(CleaningZone& zone, FurnitureState zoneState);
    engine::Task<> CleanWatch(std::vector<engine::Ref<CleaningZone>> zones, int watch);
    void Hotel_OnInitialized();
    void Upgrader_OnItemLevelChanged(int level, bool force);
    std::string LastStateKey() const;
    void Emit(const IEvent& record);

    engine::Ref<engine::Object> cleaningSign;
    engine::Ref<engine::Object> bedEnterPosition;
    engine::Ref<engine::Object> LightOff;
    engine::Ref<engine::Object> fxClean;

    State<ApartmentState> state;
    std::vector<Cost> halvedCosts;
    std::vector<engine::Ref<CleaningZone>> dirtyZones;
    engine::Ref<ProgressSession> session;
    /// Each dirty spell has its own watch; an older one that wakes late changes nothing.
    int watchCount = 0;
    bool isBlocked = false;
    bool wasLastZoneCleanedByPlayer = false;
    bool wasInitialized = false;

    DESIGNER_FIELDS_WITH(Room, cleaningSign, bedEnterPosition, LightOff, fxClean)
};
