#pragma once

#include "core/storage/BaseObject.h"
#include "hotel/parts/IHallwayParts.h"

class CleanerUpgrader;

/// A hallway's cleaner station: where its cleaner is made and waits, and the upgrader that hires it. Its id keys the
/// cleaner's saved level and the station's prices.
class CleanerBasePoint : public BaseObject, public ICleanerBase {
public:
    /// Hands the upgrader the saved level, the prices and the balance's speeds and cleaning rates.
    void Initialize(engine::Ref<IHotelSession> session, Hallway& parent) override;

    engine::Ref<BaseUpgrader> Upgrader() const override;
    engine::Ref<::CleanerUpgrader> CleanerUpgrader() const { return upgrader; }
    engine::Ref<engine::Object> CleanerWaitPoint() const { return cleanerWaitPoint; }

private:
    engine::Ref<engine::Object> cleanerWaitPoint;
    engine::Ref<::CleanerUpgrader> upgrader;

    DESIGNER_FIELDS_WITH(BaseObject, cleanerWaitPoint, upgrader)
};
