// The tutorial's step machine: what each step waits for on the session's bus, and what it does then.

#include <algorithm>
#include <cctype>

#include "characters/guests/Customer.h"
#include "characters/guests/ServeCustomerCompleteEvent.h"
#include "characters/items/ItemTransferEvent.h"
#include "core/session/SessionEvents.h"
#include "core/ui/UIController.h"
#include "engine/tween/Tweens.h"
#include "hotel/reception/CustomerAtReception.h"
#include "hotel/reception/Reception.h"
#include "hotel/rooms/Apartment.h"
#include "hotel/rooms/CleaningZone.h"
#include "hotel/rooms/RoomEvents.h"
#include "offers/vip/VipCustomer.h"
#include "offers/vip/VipCustomerController.h"
#include "offers/vip/VipEvents.h"
#include "progression/upgrades/RoomUpgrader.h"
#include "ui/hud/HudScreen.h"
#include "ui/tutorial/Tutorial.h"
#include "ui/tutorial/TutorialEventsListener.h"

namespace {

/// The unlock record of a place whose id, in lower case, holds the word.
const UnlockRoomEvent* UnlockOf(const IEvent& record, std::string_view word) {
    // As gives null for any other kind of record, so callers can pass in whatever the bus
    // delivers.
    const auto* unlock = record.As<UnlockRoomEvent>();
    if (!unlock) return nullptr;
    std::string id = unlock->id;
    // The cast to unsigned char matters because std::tolower is undefined for negative char
    // values.
    for (char& letter : id) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    // This is a substring match on the lowered id, so "Zone_2.Wending" is found by "wending". The
    // word itself is not lowered, so callers must pass it in lower case.
    return id.find(word) != std::string::npos ? unlock : nullptr;
}

void ShowFingerHint() {
    const engine::Ref<UIController> ui = UIController::Instance();
    if (auto* hud = ui ? dynamic_cast<HudScreen*>(ui->Screens().ActiveScreen()) : nullptr) {
        hud->SetFingerTutorialState(true, false);
    }
}

}  // namespace

// The step is read once per record, so a record that ends one step is not offered to the next.
// OnVipRecord makes the one exception itself.
void Tutorial::Events_Listener(const IEvent& record) {
    if (isDisposed) return;
    switch (CurrentStep()) {
        case Step::FirstCustomer:
        case Step::ServeCustomer:
        case Step::CustomerServe2:
            OnFirstHotelRecord(record);
            break;
        case Step::DirtyRoom:
        case Step::ClearRoom:
            OnRoomStepRecord(record);
            break;
        case Step::PaperUse:
        case Step::VipClient:
            OnVipRecord(record);
            break;
        // The remaining steps land here too; OnVenueRecord tests for its own steps and ignores a
        // record that fits none of them.
        default:
            OnVenueRecord(record);
            break;
    }
}

// FirstCustomer and CustomerServe2 end when a guest has been served, ServeCustomer when a guest
// leaves its room. The guest's arrival at reception only puts up the hints and ends nothing.
void Tutorial::OnFirstHotelRecord(const IEvent& record) {
    if (IsFirstCustomer() && record.As<CustomerAtReception>()) {
        ShowFingerHint();
        if (receptionStartPoint) ShowArrowOver(*receptionStartPoint);
        if (reception) reception->SetZoneBounce(true);
    } else if (const auto* served = record.As<ServeCustomerCompleteEvent>(); served && !IsServeCustomer()) {
        SetVisibleArrow(false);
        if (reception) reception->SetZoneBounce(false);
        if (IsFirstCustomer()) {
            // the camera stays with the guest until it leaves its room
            CopyFromMainCamera();
            // Follow comes after the copy because the default camera keeps its copied distance and
            // angles; switched on first, it would start from an old view.
            if (served->customer) Follow(served->customer->GetObject(), true, closeOffset);
        } else {
            ToMainCamera();
        }
        // For the first guest the step advances while the camera is still following. The
        // ServeCustomer branch below gives the camera back later.
        NextStep();
    } else if (const auto* leaving = record.As<CustomerLeaveRoomEvent>(); leaving && IsServeCustomer()) {
        if (firstRoom) Follow(*firstRoom, true, closeOffset);
        if (leaving->apart) ShowCleaningArrows(*leaving->apart);
        // The step ends only when this timer fires, so the player sees the room and its arrows
        // before the next step begins.
        After(kRoomShowSeconds, [this] {
            ToMainCamera();
            NextStep();
        });
    }
}

// Puts one copy of the arrow over each zone and makes it a child of that zone. RemoveCleaningArrow
// relies on this parent link to find the copy again.
void Tutorial::ShowCleaningArrows(const Apartment& room) {
    cleaningZones = room.GetCleaningZones();
    if (!arrow) return;
    for (const engine::Ref<CleaningZone>& zone : cleaningZones) {
        if (!zone) continue;
        const engine::Vec3 target = zone->TargetPoint();
        engine::Object& copy = engine::Clone(*arrow, {.parent = &zone->GetObject(),
                                                      .position = engine::Vec3{target.x, kArrowHeight, target.z},
                                                      .rotation = engine::kNoRotation});
        // Switched on explicitly, so that the copy shows even if the arrow it was cloned from is
        // hidden.
        copy.SetActive(true);
        arrows.emplace_back(copy);
    }
}

// DirtyRoom drops arrows zone by zone and ends once the apartment is free. ClearRoom then waits
// for the first room to be unlocked.
void Tutorial::OnRoomStepRecord(const IEvent& record) {
    if (const auto* cleared = record.As<ClearedZoneEvent>(); cleared && IsDirtyRoom()) {
        if (cleared->Zone) RemoveCleaningArrow(*cleared->Zone);
        // Counted after the removal: with three copies standing, the first cleared zone reports 2.
        if (eventsListener) eventsListener->TrackTutorialArrows(static_cast<int>(arrows.size()));
    } else if (record.As<ApartmentIsFree>() && IsDirtyRoom()) {
        // a room cleaned some other way leaves its copies standing
        for (const engine::Ref<engine::Object>& copy : arrows) {
            if (copy) copy->Destroy();
        }
        arrows.clear();
        SetVisibleArrow(false);
        // A room already at level 1 or above has no purchase left to point at, and neither has a
        // missing one, so the pad is skipped.
        if (!firstUnlockRoom || firstUnlockRoom->Level() >= 1) {
            NextStep();
        } else {
            // No NextStep here: ShowFirstRoomPad advances the step itself, when its showing ends.
            ShowFirstRoomPad();
        }
    } else if (const auto* unlock = record.As<UnlockRoomEvent>(); unlock && IsClearRoom()) {
        // Without a first room to wait for, any unlock ends the step; otherwise unlocks of other
        // rooms are ignored.
        if (!firstUnlockRoom) {
            NextStep();
        } else if (IsFirstUnlockRoom(*unlock)) {
            ShowReception();
        }
    }
}

void Tutorial::RemoveCleaningArrow(const CleaningZone& cleared) {
    // Searches from the newest copy backwards and removes at most one.
    for (auto copy = arrows.rbegin(); copy != arrows.rend(); ++copy) {
        if (!*copy || (*copy)->Parent() != &cleared.GetObject()) continue;
        (*copy)->Destroy();
        // A reverse iterator's base() lies one past its element, so the iterator is advanced
        // first. With three copies and a match on the last, std::next(copy).base() is index 2, the
        // match itself. The loop must end here, as erase invalidates its iterators.
        arrows.erase(std::next(copy).base());
        return;
    }
}

void Tutorial::ShowFirstRoomPad() {
    engine::Object* pad = PayZone();
    if (!pad) {
        NextStep();
        return;
    }
    // Read before the scale is set to zero, since this is the size the pad grows back to.
    const engine::Vec3 fullSize = pad->LocalScale();
    pad->SetLocalScale(0);
    pad->SetActive(true);
    // The pad is held by Ref and tested again as each timer fires, because it may be gone by then.
    After(kPadShowDelay, [this, fullSize, pad = engine::Ref<engine::Object>(pad)] {
        if (!pad) return;
        Follow(*pad, true, closeOffset);
        After(kPadArrowDelay, [this, fullSize, pad] {
            if (!pad) return;
            ShowArrowOver(*pad);
            engine::Tweens::Scale(*pad, fullSize, kPadGrowSeconds).SetEase(engine::Ease::OutBack).SetRealTime();
        });
        // Both inner delays count from the moment the camera turns to the pad; this one does not
        // wait for the arrow's.
        After(kPadShowSeconds, [this] {
            ToMainCamera();
            NextStep();
        });
    });
}

// The arrow and the bounce are left on when the step ends; OnFirstHotelRecord switches both off at
// a completed serve.
void Tutorial::ShowReception() {
    SetVisibleArrow(false);
    After(kReceptionShowDelay, [this] {
        if (receptionStartPoint) {
            ShowArrowOver(*receptionStartPoint);
            Follow(*receptionStartPoint, true, closeOffset);
        }
        if (reception) reception->SetZoneBounce(true);
        After(kReceptionShowSeconds, [this] {
            ToMainCamera();
            NextStep();
        });
    });
}

void Tutorial::OnVipRecord(const IEvent& record) {
    if (IsPaperUse()) {
        const auto* changed = record.As<OnVipCustomerStateChanged>();
        // Either an item transfer or a change in the VIP's state ends PaperUse.
        if (!record.As<ItemTransferEvent>() && !changed) return;
        SetVisibleArrow(false);
        NextStep();
        // The dispatcher has already chosen its branch, so a state change that ended PaperUse is
        // handed on here. Otherwise the VIP step would miss it, for instance a Come that starts
        // the camera's move.
        if (changed && IsVip()) OnVipStateChanged(*changed);
        return;
    }
    if (const auto* changed = record.As<OnVipCustomerStateChanged>()) {
        OnVipStateChanged(*changed);
    } else if (record.As<PlayerApproachedVipEvent>()) {
        EndVipStep();
    }
}

void Tutorial::OnVipStateChanged(const OnVipCustomerStateChanged& changed) {
    // A copy of the Ref for the timer to hold, as the record is only borrowed for this call.
    const engine::Ref<VipCustomer> vip = changed.customer;
    switch (changed.newState) {
        case VipClientState::Come:
            After(kVipFollowDelay, [this, vip] {
                // New popups are barred before the open ones are closed, so that none can take
                // their place.
                HoldPopups(true);
                if (const auto ui = UIController::Instance()) ui->Popups().CloseAll();
                if (vip) Follow(vip->GetObject(), false, distantOffset);
            });
            break;
        case VipClientState::Wait:
            VipCustomerController::SetWasVipLaunched(true);
            if (vip) ShowArrowOver(vip->GetObject());
            // Camera and popups are released while the step goes on; it ends when the player
            // approaches or the VIP moves off.
            After(kVipReleaseDelay, [this] {
                ToMainCamera();
                HoldPopups(false);
            });
            break;
        case VipClientState::GoToRoom:
        case VipClientState::GoAway:
            EndVipStep();
            break;
        default:
            break;
    }
}

// Timers are killed before the flags are read. A Come or Wait callback still pending would
// otherwise move the camera or change the popup hold after the step had ended.
void Tutorial::EndVipStep() {
    // The step may end before the VIP waited: what its arrival took is given back here.
    engine::Tweens::Kill(*this);
    if (isFollowing) ToMainCamera();
    if (arePopupsHeld) HoldPopups(false);
    SetVisibleArrow(false);
    NextStep();
}

// Steps that wait for an unlock need the record to carry its upgrader, as the tour's opening shot
// is taken from it. The tour is started before NextStep and plays on while the next step is
// already listening.
void Tutorial::OnVenueRecord(const IEvent& record) {
    if (IsVending()) {
        if (const UnlockRoomEvent* unlock = UnlockOf(record, "wending"); unlock && unlock->upgrader) {
            StorageTour(*unlock->upgrader, TransferableItemType::Can);
            NextStep();
        }
    } else if (IsCansUse() && record.As<ItemTransferEvent>()) {
        SetVisibleArrow(false);
        NextStep();
    } else if (IsPool()) {
        if (const UnlockRoomEvent* unlock = UnlockOf(record, "pool"); unlock && unlock->upgrader) {
            PoolTour(*unlock->upgrader);
            NextStep();
        }
    } else if (const auto* moved = record.As<ItemTransferEvent>(); moved && IsTowelsUse()) {
        // Moving anything but a towel leaves this step waiting.
        if (moved->itemType != TransferableItemType::Towel) return;
        SetVisibleArrow(false);
        NextStep();
    } else if (IsStorageUnlock()) {
        if (const UnlockRoomEvent* unlock = UnlockOf(record, "toilet"); unlock && unlock->upgrader) {
            StorageTour(*unlock->upgrader, TransferableItemType::ToiletPaper);
            NextStep();
        }
    }
}
