#pragma once

#include "hotel/parts/IHotelPart.h"

/// The scripted first play, as the hotel and the reception see it.
class ITutorial : public IHotelPart {
public:
    /// The first guest is on its way to the desk and not yet served.
    virtual bool IsFirstCustomer() const = 0;
    /// The first guest has been served and goes to sleep.
    virtual bool IsServeCustomer() const = 0;
    /// Adds the funnel that reports the tutorial's steps to its object, built for this session; the hotel takes it
    /// down with the scene.
    virtual engine::Ref<IHotelPart> AddEventsListener(engine::Ref<IHotelSession> session) = 0;

protected:
    ~ITutorial() = default;
};
