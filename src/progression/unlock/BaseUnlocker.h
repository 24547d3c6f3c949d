#pragma once

#include <string>
#include <vector>

#include "core/money/CostData.h"
#include "core/storage/BaseObject.h"
#include "engine/Engine.h"

class UnlockZone;

/// Opens something once, when its pad is paid or at once when it is already open: shows the objects that come with
/// it, removes those it replaces and takes the pad away.
class BaseUnlocker : public engine::Behaviour {
public:
    void OnCreate() override;

    /// `costs` is the saved record that the pad pays down; it must outlive the pad.
    virtual void Initialize(engine::Ref<BaseObject> target, bool isUnlock, CostData& costs);
    void Unlock();
    bool IsUnlocked() const { return isUnlocked; }

protected:
    virtual void ActivateZone_OnUnlock(const std::string& id) = 0;

private:
    void Zone_OnUnlock(const std::string& id) { ActivateZone_OnUnlock(id); }

    bool isUnlockByDefault = false;
    std::vector<engine::Ref<engine::Object>> openedObjects;
    std::vector<engine::Ref<engine::Object>> toRemoveObjects;
    engine::Ref<UnlockZone> activateZone;

    bool isUnlocked = false;
    CostData* data = nullptr;

    DESIGNER_FIELDS(isUnlockByDefault, openedObjects, toRemoveObjects, activateZone)
};

/// A room opened by its pad; the room itself reacts to the unlock.
class RoomUnlocker : public BaseUnlocker {
protected:
    void ActivateZone_OnUnlock(const std::string& /*id*/) override {}
};

/// A stand opened by its pad, through the hotel so that the stand is recorded as open.
class StendUnlocker : public BaseUnlocker {
protected:
    void ActivateZone_OnUnlock(const std::string& id) override;
};
