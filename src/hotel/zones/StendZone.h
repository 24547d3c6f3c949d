#pragma once

#include "hotel/zones/ActivateZone.h"

/// A zone that opens a popup once it has filled, and closes it when the player steps off; it drains when left.
class StendZone : public ActivateZone {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void StopActivate() override;
    void OnActivateProgress(float value) override;
    void OnComplete() override;

    /// Raised with every change of the fill, for the indicator.
    engine::Event<float> OnProgressChanged;

private:
    int popupType = 0;

    DESIGNER_FIELDS_WITH(ActivateZone, popupType)
};
