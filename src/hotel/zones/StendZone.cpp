#include "hotel/zones/StendZone.h"

#include "hotel/zones/ZonePopups.h"

void StendZone::OnTriggerEnter(engine::Collider& other) {
    if (!Qualifying(other)) return;
    // The zone keeps no list: every qualifying arrival starts a fill over whatever drain runs.
    KillFill();
    StartActivate();
}

void StendZone::OnTriggerExit(engine::Collider& other) {
    if (!Qualifying(other)) return;
    StopActivate();
    if (auto popups = ZonePopups::Current()) popups->ClosePopup(popupType);
}

void StendZone::StopActivate() {
    ActivateZone::StopActivate();
    Drain();
}

void StendZone::OnActivateProgress(float value) {
    ActivateZone::OnActivateProgress(value);
    OnProgressChanged(value);
}

void StendZone::OnComplete() {
    ActivateZone::OnComplete();
    if (auto popups = ZonePopups::Current()) popups->ShowQueued(popupType);
}
