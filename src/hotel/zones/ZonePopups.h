#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Static.h"

namespace engine {
class Object;
}

/// The little of the popup manager that zones use. The popup manager registers itself while it lives; popup kinds
/// are its popup type numbers.
class ZonePopups : public engine::Tracked {
public:
    /// The popup of a closed zone.
    static constexpr int kClosedZone = 9;

    /// Empty while there is no popup manager.
    static engine::Ref<ZonePopups> Current() { return *TheCurrent(); }
    static void SetCurrent(ZonePopups* popups) { *TheCurrent() = popups; }

    /// Opens a popup without data, not as an overlay, queued even when one of its kind is open.
    virtual void ShowQueued(int popupType) = 0;
    /// The closed-zone popup over `followTarget`, with the star goal; dropped when one is open or queued.
    virtual void ShowClosedZone(engine::Object* followTarget, int scoreGoal) = 0;
    virtual void ClosePopup(int popupType) = 0;

protected:
    ~ZonePopups() override = default;

private:
    static engine::Static<engine::Ref<ZonePopups>>& TheCurrent() {
        static engine::Static<engine::Ref<ZonePopups>> current;
        return current;
    }
};
