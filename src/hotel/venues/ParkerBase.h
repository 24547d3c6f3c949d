#pragma once

#include "core/storage/BaseObject.h"
#include "engine/Engine.h"

class IHotelSession;
class Parker;
class ParkerUpgrader;

/// The station of a venue's attendant: its pad hires the attendant, who stands at the wait point, inside the venue's
/// serve zone.
class ParkerBase : public BaseObject {
public:
    /// Called by the venue it belongs to.
    void Initialize(engine::Ref<IHotelSession> session);
    /// The attendant plays its serve move; nothing before the hire.
    void SetCarServed();

    /// Empty until hired.
    engine::Ref<::Parker> Parker() const;
    engine::Ref<engine::Object> WaitPoint() const { return waitPoint; }

private:
    engine::Ref<engine::Object> waitPoint;
    engine::Ref<ParkerUpgrader> upgrader;

    DESIGNER_FIELDS_WITH(BaseObject, waitPoint, upgrader)
};
