#pragma once

#include "hotel/cabins/BaseCabin.h"

/// A vending machine: the cans behind its glass are gone while it is empty.
class VendingCabin : public BaseCabin {
protected:
    void StateInfo_OnChangeState(State previousState, State newState) override;

private:
    engine::Ref<engine::Object> cans;

    DESIGNER_FIELDS_WITH(BaseCabin, cans)
};
