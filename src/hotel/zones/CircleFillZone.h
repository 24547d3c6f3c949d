#pragma once

#include "hotel/zones/ActivateZone.h"

/// A zone with a radial fill that drains back when left. Once full it stays full, and fills no more, until everybody
/// has left. With `useOnlyWhenStopped` it fills only while the player inside stands still.
class CircleFillZone : public ActivateZone {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnFrame() override;

    void StopActivate() override;
    void OnActivateProgress(float value) override;
    void OnComplete() override;

    /// Raised with every change of the fill, for the indicator.
    engine::Event<float> OnProgressChanged;

private:
    bool useOnlyWhenStopped = false;
    bool wasActivated = false;

    DESIGNER_FIELDS_WITH(ActivateZone, useOnlyWhenStopped)
};
