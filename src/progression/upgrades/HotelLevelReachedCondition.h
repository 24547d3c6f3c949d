#pragma once

#include "engine/assets/Fields.h"
#include "progression/ProgressSession.h"
#include "progression/upgrades/ICondition.h"

class IEvent;

/// The current hotel has reached a star level, counted from 0.
class HotelLevelReachedCondition : public ICondition {
public:
    bool IsTrue() override;
    void Initialize() override;
    void Deinitialize() override;

    int level = 0;

private:
    void OnEvent(const IEvent& record);

    engine::Ref<ProgressSession> session;

    DESIGNER_FIELDS(level)
};
