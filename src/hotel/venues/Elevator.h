#pragma once

#include "core/save/HotelId.h"
#include "core/storage/BaseObject.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "hotel/parts/IHotelPart.h"

class BaseUpgrader;
class IHotelSession;
class SimpleInteractiveZone;

/// The way to the other hotels. Bought once on its pad, it opens the next hotel; standing in its call zone opens the
/// hotel map, and the doors open for whoever waits in front of them.
class Elevator : public BaseObject, public IHotelPart {
public:
    static constexpr std::string_view kDoorsOpened = "DoorsOpened";

    void OnEnable() override;
    void OnDisable() override;

    void Initialize(engine::Ref<IHotelSession> gameSession) override;

    HotelId HotelToUnlock() const { return hotelToUnlock; }
    engine::Ref<SimpleInteractiveZone> CallZone() const { return zone; }
    engine::Ref<SimpleInteractiveZone> DoorZone() const { return zoneForDoors; }
    /// The gate of the elevator's purchase is open, so the next hotel can be reached.
    bool IsNewHotelUnlocked() const;
    /// Closes the map and travels.
    engine::Task<> OnHotelChosen(HotelId hotel);

private:
    void Upgrader_OnItemLevelChanged(int level, bool force);
    void ZoneForDoors_OnActivated();
    void ZoneForDoors_OnStopActivate();
    void Zone_OnActivated();
    void SetDoorsOpened(bool opened);

    engine::Ref<BaseUpgrader> upgrader;
    engine::Ref<SimpleInteractiveZone> zoneForDoors;
    engine::Ref<SimpleInteractiveZone> zone;
    engine::Ref<engine::Animator> animator;
    HotelId hotelToUnlock = HotelId::None;

    engine::Ref<IHotelSession> session;
    bool wasInitialized = false;
    bool isListeningForPurchase = false;
    bool isListeningToZones = false;

    DESIGNER_FIELDS_WITH(BaseObject, upgrader, zoneForDoors, zone, animator, hotelToUnlock)
};
