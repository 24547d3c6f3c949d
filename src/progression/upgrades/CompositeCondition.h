#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Fields.h"
#include "progression/upgrades/ICondition.h"

/// A list of conditions tested together; it speaks up when a child does and the whole list then holds.
class CompositeCondition : public ICondition {
public:
    void Initialize() override;
    void Deinitialize() override;

    std::vector<std::shared_ptr<ICondition>> conditions;

protected:
    /// Every child is asked, with no early stop, so that each keeps its own state current.
    int CountTrue();

private:
    void Child_OnConditionFullfiled();

    DESIGNER_FIELDS(conditions)
};

/// Every child holds; an empty list holds at once.
class AndCondition : public CompositeCondition {
public:
    bool IsTrue() override { return CountTrue() == static_cast<int>(conditions.size()); }
};

/// At least one child holds; an empty list never does.
class OrCondition : public CompositeCondition {
public:
    bool IsTrue() override { return CountTrue() > 0; }
};
