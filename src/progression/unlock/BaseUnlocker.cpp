/*
 * Opens a thing either at once or through its pad. OnCreate hides the objects that come with it
 * and must run before Initialize, which may show them again straight away. Paying the pad only
 * calls ActivateZone_OnUnlock; the base does not call Unlock itself then.
 */
#include "progression/unlock/BaseUnlocker.h"

#include "progression/ProgressSession.h"
#include "progression/unlock/UnlockZone.h"

void BaseUnlocker::OnCreate() {
    for (const auto& object : openedObjects) {
        if (object) object->SetActive(false);
    }
}

void BaseUnlocker::Initialize(engine::Ref<BaseObject> target, bool isUnlock, CostData& costs) {
    data = &costs;
    // An empty cost list counts as free, and testing it first keeps front() valid.
    const bool free = data->costs.empty() || data->costs.front().IsZero();
    if (isUnlockByDefault || isUnlock || free) {
        Unlock();
        return;
    }
    if (!activateZone) return;
    activateZone->OnUnlock.Add(this, &BaseUnlocker::Zone_OnUnlock);
    activateZone->linkedObject = target;
    activateZone->Initialize(data->costs.front());
}

void BaseUnlocker::Unlock() {
    isUnlocked = true;
    for (const auto& object : openedObjects) {
        if (object) object->SetActive(true);
    }
    for (const auto& object : toRemoveObjects) {
        if (object) object->Destroy();
    }
    if (activateZone) activateZone->GetObject().Destroy();
    // With the reference cleared, a repeated Unlock skips the pad.
    activateZone = {};
}

void StendUnlocker::ActivateZone_OnUnlock(const std::string& id) {
    if (engine::Ref<ProgressSession> session = ProgressSession::Current()) session->UnlockStend(id);
}
