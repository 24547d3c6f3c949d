/*
 * Passes the list's Initialize and Deinitialize on to the children and, when one of them reports,
 * tests the whole list again through the subclass's IsTrue.
 */
#include "progression/upgrades/CompositeCondition.h"

void CompositeCondition::Initialize() {
    for (const auto& child : conditions) {
        if (!child) continue;
        // Subscribed before the child starts, so a report made during its Initialize is heard.
        child->OnConditionFullfiled.Add(this, &CompositeCondition::Child_OnConditionFullfiled);
        child->Initialize();
    }
}

void CompositeCondition::Deinitialize() {
    for (const auto& child : conditions) {
        if (!child) continue;
        child->OnConditionFullfiled.Remove(this, &CompositeCondition::Child_OnConditionFullfiled);
        child->Deinitialize();
    }
}

int CompositeCondition::CountTrue() {
    int count = 0;
    // An empty slot counts as false, so an AndCondition with one cannot hold.
    for (const auto& child : conditions) count += child && child->IsTrue() ? 1 : 0;
    return count;
}

void CompositeCondition::Child_OnConditionFullfiled() {
    if (IsTrue()) OnConditionFullfiled();
}
