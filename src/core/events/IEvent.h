#pragma once

/// Marks a record that travels on a session's event bus. Listeners test the concrete type and skip the others.
class IEvent {
public:
    virtual ~IEvent() = default;

    /// The record as a T, or null when it is another kind.
    template <class T>
    const T* As() const {
        return dynamic_cast<const T*>(this);
    }
};
