#pragma once

#include "core/events/IEvent.h"
#include "engine/Engine.h"

/// A page of a tab group. While it shows it listens to the session's event bus, and pages refresh themselves from
/// what they hear.
class TabContent : public engine::Behaviour {
public:
    void SetActive(bool value) { GetObject().SetActive(value); }

    /// Raised by pages when what they show has changed.
    engine::Event<> OnStateUpdated;

protected:
    virtual void UpdateState() {}
    void OnEnable() override;
    virtual void Events_Listener(const IEvent& /*evt*/) {}
    void OnDisable() override;
};
