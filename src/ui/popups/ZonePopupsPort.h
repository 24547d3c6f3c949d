#pragma once

#include "core/ui/PopupManager.h"
#include "hotel/zones/ZonePopups.h"

/// Opens the popups that zones ask for through the popup manager beside it, while it is enabled.
class ZonePopupsPort : public engine::Behaviour, public ZonePopups {
public:
    void OnEnable() override { SetCurrent(this); }
    void OnDisable() override;

    void ShowQueued(int popupType) override;
    /// Over the hotel's camera, as a closed-zone bubble over `followTarget`.
    void ShowClosedZone(engine::Object* followTarget, int scoreGoal) override;
    void ClosePopup(int popupType) override;

private:
    engine::Ref<PopupManager> popupManager;

    DESIGNER_FIELDS(popupManager)
};
