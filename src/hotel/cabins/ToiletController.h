#pragma once

#include "hotel/cabins/CabinsRoomController.h"

/// A toilet room: its cabins use toilet paper, at the hotel's toilet balance.
class ToiletController : public CabinsRoomController {
protected:
    UseParams StartParams() const override;
};
