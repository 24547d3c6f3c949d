#pragma once

#include <functional>

#include "engine/base/Event.h"

namespace kd::Rx {

/// A value that tells its subscribers when it changes, and tells a new subscriber at once what it holds.
template <class T>
class Observable {
public:
    /// Add calls the new handler with the current value before it returns.
    class ChangeEvent {
    public:
        template <class Owner, class Method>
            requires std::is_member_function_pointer_v<Method>
        void Add(Owner* owner, Method method) {
            handlers.Add(owner, method);
            (owner->*method)(value->_value);
        }
        void Add(const engine::Tracked* owner, const std::function<void(T)>& handler) {
            handlers.Add(owner, handler);
            handler(value->_value);
        }
        template <class Method>
        void Remove(const engine::Tracked* owner, Method method) {
            handlers.Remove(owner, method);
        }
        void RemoveAll(const engine::Tracked* owner) { handlers.RemoveAll(owner); }

    private:
        friend class Observable;
        explicit ChangeEvent(Observable* value) : value(value) {}

        Observable* value;
        engine::Event<T> handlers;
    };

    explicit Observable(T initial = T{}) { SetValue(std::move(initial)); }
    /// Subscribers hold on to this very object.
    Observable(const Observable&) = delete;
    Observable& operator=(const Observable&) = delete;
    virtual ~Observable() = default;

    const T& Value() const { return _value; }
    void SetValue(T value) {
        if (value == _value) return;
        _value = std::move(value);
        OnChangeValue(_value);
    }

    virtual void Dispose() { OnChange.handlers.Clear(); }

    ChangeEvent OnChange{this};

protected:
    virtual void OnChangeValue(const T& value) { OnChange.handlers(value); }

    T _value{};
};

}  // namespace kd::Rx
