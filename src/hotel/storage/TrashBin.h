#pragma once

#include "characters/items/ItemsHolderBase.h"

/// Takes any item and destroys it as it lands: where suppliers and waiters throw what nobody needs.
class TrashBin : public ItemsHolderBase {
public:
    void OnCreate() override;
    /// Readies itself on its first frame with a game session, so that it also works when no owner readies it.
    void OnFrame() override;

protected:
    void OnItemFlightEnded(ItemToCarry& item) override;
    bool CountsCarryMission() const override { return false; }
};
