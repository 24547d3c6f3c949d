/*
 * Opens the closed-zone popup when a qualifying character enters and closes it on exit or disable,
 * bypassing the base fill and its character list.
 */
#include "hotel/zones/LockedZone.h"

#include "hotel/zones/ZonePopups.h"

void LockedZone::OnTriggerEnter(engine::Collider& other) {
    if (!Qualifying(other)) return;
    if (auto popups = ZonePopups::Current()) popups->ShowClosedZone(popupRoot ? popupRoot.Get() : nullptr, targetScore);
}

void LockedZone::OnTriggerExit(engine::Collider& other) {
    if (Qualifying(other)) Close();
}

void LockedZone::Close() {
    if (auto popups = ZonePopups::Current()) popups->ClosePopup(ZonePopups::kClosedZone);
}
