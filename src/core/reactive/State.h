#pragma once

#include "engine/base/Event.h"

/// Holds an enumeration's state and tells (old, new) only on a change.
template <class T>
class State {
public:
    void SetState(T newState) {
        if (newState == currentState) return;
        const T old = currentState;
        currentState = newState;
        OnChangeState(old, newState);
    }

    T currentState{};
    engine::Event<T, T> OnChangeState;
};
