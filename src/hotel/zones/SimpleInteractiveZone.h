#pragma once

#include "hotel/zones/ActivateZone.h"

/// A zone that stays activated after its fill while somebody stands in it: owners read `IsActivated` as "someone is
/// here and has waited out the fill".
class SimpleInteractiveZone : public ActivateZone {
public:
    void OnComplete() override {
        progress = 0;
        OnActivated();
    }
};
