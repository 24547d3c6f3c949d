#pragma once

#include "engine/base/Event.h"
#include "engine/base/Ref.h"

/// A rule that progress waits for, picked and filled by designers: a star level, another item's level, a sum in the
/// wallet. It watches what it depends on only between Initialize and Deinitialize.
class ICondition : public engine::Tracked {
public:
    /// Asked only after the first Initialize.
    virtual bool IsTrue() = 0;
    virtual void Initialize() = 0;
    /// Does nothing without a preceding Initialize.
    virtual void Deinitialize() = 0;

    /// Raised, possibly more than once, when the condition may have come to hold.
    engine::Event<> OnConditionFullfiled;
};
