#pragma once

#include "engine/assets/Template.h"
#include "hotel/cabins/CabinsRoomController.h"

/// A vending room: its machines use cans, at the hotel's vending balance, and each guest walks off with a can.
class VendingController : public CabinsRoomController {
protected:
    UseParams StartParams() const override;
    engine::Task<> Cabin_OnStateChanged(engine::Ref<BaseCabin> cabin, BaseCabin::State state) override;

private:
    engine::Template canPrefab;

    DESIGNER_FIELDS_WITH(CabinsRoomController, canPrefab)
};
