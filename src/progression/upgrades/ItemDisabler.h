#pragma once

#include <memory>

#include "engine/Engine.h"
#include "progression/upgrades/ICondition.h"

/// Hides scenery until a condition holds, then shows it and goes away. It looks again every few tenths of a second
/// rather than listening, since the scenery never needs to appear in the very frame the condition comes to hold.
class ItemDisabler : public engine::Behaviour {
public:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override { Forget(); }

private:
    static constexpr float kCheckPeriod = 0.3f;

    void Forget();
    void Finish();

    engine::Ref<engine::Object> rootForDisable;
    std::shared_ptr<ICondition> condition;
    float currentTime = 0;

    DESIGNER_FIELDS(rootForDisable, condition)
};
