/*
 * Registers itself as the current port while enabled and forwards the zones' requests to the popup
 * manager, dropping them when none is assigned. Popups get their data from a callback handed to
 * Show.
 */
#include "ui/popups/ZonePopupsPort.h"

#include "core/services/ServiceLocator.h"
#include "core/session/GameSession.h"
#include "ui/popups/ClosedZonePopup.h"

void ZonePopupsPort::OnDisable() {
    // Another port may have taken the slot since this one was enabled, and clearing it then would
    // cut the zones off from the newer port.
    if (Current().Get() == this) SetCurrent(nullptr);
}

void ZonePopupsPort::ShowQueued(int popupType) {
    // A stand's popup takes no data, but is initialised all the same: that is when it builds its pages.
    if (popupManager) {
        popupManager->Show(static_cast<PopupType>(popupType),
                           [](PopupBase& popup) { popup.Initialize(PopupBase::PopupData{}); });
    }
}

void ZonePopupsPort::ShowClosedZone(engine::Object* followTarget, int scoreGoal) {
    if (!popupManager) return;
    // The callback holds a Ref and tests it when it runs, so an empty target gives the popup a
    // null one.
    const engine::Ref<engine::Object> target = followTarget;
    const auto open = [target, scoreGoal](PopupBase& popup) {
        ClosedZonePopup::ClosedZonePopupData data;
        data.followTarget = target ? target.Get() : nullptr;
        const engine::Ref<GameSession> session = ServiceLocator<GameSession>::Get();
        data.ingameCamera = session ? session->HotelCamera() : nullptr;
        data.scoreGoal = scoreGoal;
        popup.Initialize(data);
    };
    popupManager->Show(PopupType::ClosedZone, open, false, false);
}

void ZonePopupsPort::ClosePopup(int popupType) {
    if (popupManager) popupManager->ClosePopup(static_cast<PopupType>(popupType));
}
